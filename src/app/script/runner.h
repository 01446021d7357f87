#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "app/save/desktop_save_host.h"
#include "app/script/command.h"
#include "app/script/played_media.h"
#include "app/script/screen_size.h"

namespace app {
class Session;
}

namespace app::script {

// Device pixels that `css` CSS pixels take at `scale`.
int device_pixels(int css, double scale);

// Plays a parsed script on a session (whose clock must be a manual one). Output of dump and
// tree goes to `out`; failures and errors to `err` as
//   FILE:LINE: COMMAND
//     expected: ...
//     found:    ...
class Runner {
public:
    Runner(Session& session, std::string script_name, std::ostream& out, std::ostream& err);

    // Runs the commands in order and stops at the first failed expectation or error.
    // Returns 0 when every command passed, 1 otherwise. The game is left as the script left it.
    int run(const Script& script);

    // The screen the game plays on from the next start (and at once, when it runs): 1280x720
    // at scale 1 unless set here or by the script's screen command.
    void set_screen(const ScreenSize& s) { screen_ = s; }
    const ScreenSize& screen() const { return screen_; }
    // Gives the running game that screen's shape.
    void apply_screen();

private:
    bool step(const Command& c);
    bool fail(const Command& c, const std::string& expected, const std::string& found);
    bool error(const Command& c, const std::string& what);
    void frames(long n);
    // After a frame: an import that Replace confirmed replaces the save and starts the game again.
    void take_import();
    bool pointer(const Command& c);
    bool type(const Command& c);

    Session& session_;
    std::string name_;
    std::ostream& out_;
    std::ostream& err_;
    double frame_length_ = kDefaultFrameLength;
    // expect-log looks at the current run of the game: entries since the previous quit or kill.
    std::size_t run_log_start_ = 0;
    std::size_t next_run_log_start_ = 0;
    // expect-played looks at what was started since the last start.
    PlayedMedia played_;
    ScreenSize screen_;
    // The settings panel's save as in the window, its download folder the save's own temporary
    // one (the script's environment is not read): Export save, Import save and its question.
    DesktopSaveHost saves_;
};

}  // namespace app::script
