/*
 * Plays the game in a window on the player's save. The display is checked before the session is
 * made, so a machine without one gets a message and no session. After that the order is start,
 * attach the save host, run the window, quit.
 */
#include <cstdlib>
#include <iostream>

#include "app/commands/commands.h"
#include "app/error_text.h"
#include "app/frontend_bridge.h"
#include "app/game_scenes.h"
#include "app/save/desktop_save_host.h"
#include "app/session.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/store_error.h"

namespace app {

int play_command(const std::filesystem::path& data_dir) {
    std::string why;
    if (!display_available(&why)) {
        std::cerr << error_text("Cannot open the game window: " + why)
                  << "To see the game without a display, run: empire screenshot OUT.png\n";
        return kExitFailed;
    }
    try {
        SessionOptions options;
        options.data_dir = platform::resolve_data_dir(data_dir);
        options.register_scenes = register_game_scenes;
        Session session(std::move(options));
        session.start();
        // The host attaches only to a running session, so this comes after start().
        DesktopSaveHost saves(session, [](const char* name) { return std::getenv(name); });
        saves.attach();
        // The window runs the quit hooks and the flush (so that a failed one is shown in it);
        // the backup follows.
        const int code = run_window(
            session.world(), [&saves](const std::string& file) { return &saves.import_file(file); },
            [&session] { return session.flush(); }, [&saves] { return saves.take_pending(); });
        // The session quits even when the window returned an error; success needs both a zero code
        // and a true result here.
        const bool saved = session.quit(true);
        return code == 0 && saved ? kExitOk : kExitFailed;
    } catch (const platform::StoreError& e) {
        std::cerr << error_text(e.what());
        return kExitFailed;
    }
}

}  // namespace app
