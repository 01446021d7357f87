#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/format.h"
#include "engine/log.h"
#include "engine/world.h"

namespace platform {
class SqliteStore;
}

namespace app {

class TempDir;

struct SessionOptions {
    // The save's folder; empty: a fresh temporary folder, removed when the session ends.
    std::filesystem::path data_dir;
    // Set: a manual clock starting at this UTC time, moved by frames and advance_clock()
    // (scripts). Unset: the system clock.
    std::optional<engine::Ticks> manual_clock_start;
    engine::Ticks utc_offset = 0;  // local minus UTC, manual clock only
    // Unset: the number style of the user's locale.
    std::optional<engine::NumberStyle> number_style;
    // Registers the scenes on each new world; the app passes the game's, tests their own.
    std::function<void(engine::World&)> register_scenes;
    std::string first_scene = "MainMenu";
    // Print each log entry to stderr as it is written (it is kept either way).
    bool print_log = true;
};

// One player's game across restarts: the save, the clocks, the log and the running world.
// start() builds a world on the (re)opened save; quit() ends it as a player closing the game
// does; kill() ends it as a crash does. A later start() reopens the same save.
class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the save if it is not open yet, builds a new world and asks for the first scene
    // (it loads in the next frame). Throws platform::StoreError when the save cannot be opened.
    void start();
    bool running() const { return world_ != nullptr; }
    // Quit hooks (unless the front end has run them already), then the flush, then the backup;
    // the world and the save are closed after. False when the latest progress could not be
    // written: an error that says so and why is logged (see flush()).
    bool quit(bool hooks_ran = false);
    // Commits everything pending and makes it durable, trying twice. Empty when it worked, else
    // the message for the player (also logged as an error): the latest progress is not saved, and
    // why.
    std::string flush();
    // No hook and no commit: writes not yet committed are lost, as in a crash.
    void kill();

    // One frame of `dt` seconds; a manual clock moves along with it.
    void frame(double dt);
    // Runs frames until no scene load is pending (at most `limit` frames).
    void settle(double dt, int limit = 10);
    // The application's notifications. Pausing also flushes the save, since a paused game may
    // be ended by the system without another word; the others commit what their hooks wrote.
    void pause(bool paused);
    void focus(bool focused);

    // The running world; only while running().
    engine::World& world();
    // The save, opened when needed (also between runs, for looking at what was kept).
    engine::PreferenceStore& store();
    platform::SqliteStore& sqlite_store();
    engine::Log& log() { return log_; }
    const engine::Clock& clock() const;
    // Manual clock only: moves both clocks by `seconds` (negative moves back); no frame runs.
    void advance_clock(double seconds);
    const std::filesystem::path& data_dir() const { return data_dir_; }

private:
    void open_store();

    SessionOptions options_;
    engine::Log log_;
    std::unique_ptr<TempDir> temp_;
    std::filesystem::path data_dir_;
    std::unique_ptr<engine::Clock> system_clock_;
    std::unique_ptr<engine::ManualClock> manual_;
    double manual_carry_ = 0;  // tick fractions carried over, so that many short frames never drift
    engine::NumberStyle number_style_;
    std::unique_ptr<platform::SqliteStore> store_;
    std::unique_ptr<engine::World> world_;
    std::string reported_;  // the last flush failure logged, so that a retried quit says it once
};

}  // namespace app
