/*
 * Runs one game over repeated starts on the same save folder: the store and the world come and go,
 * while the clock and the log last as long as the session. start() opens the store before it
 * builds the world on it, so a running world has an open store. quit() and kill() both drop the
 * two, but quit() writes pending progress first and kill() abandons it. Frames move a manual clock
 * before the world runs, and pause and focus changes reach the world before the store commits.
 */
#include "app/session.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "app/temp_dir.h"
#include "engine/saturate.h"
#include "frontend/game_start.h"
#include "platform/desktop/locale_style.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/system_clock.h"

namespace app {

Session::Session(SessionOptions options) : options_(std::move(options)) {
    if (options_.print_log) {
        log_.set_sink([](const engine::LogEntry& e) {
            std::fprintf(stderr, "[%s] %s\n", engine::to_string(e.level), e.text.c_str());
        });
    }
    if (options_.data_dir.empty()) {
        temp_ = std::make_unique<TempDir>("empire-session");
        data_dir_ = temp_->path();
    } else {
        data_dir_ = options_.data_dir;
    }
    // Exactly one of the two clocks is made, and clock() relies on that: without a manual one it
    // dereferences the system one.
    if (options_.manual_clock_start) {
        manual_ = std::make_unique<engine::ManualClock>(*options_.manual_clock_start, options_.utc_offset);
    } else {
        system_clock_ = std::make_unique<platform::SystemClock>();
    }
    number_style_ = options_.number_style ? *options_.number_style : platform::number_style_from_environment();
}

Session::~Session() {
    // Ending a session that still runs is a quit: nothing the player did is thrown away.
    if (running()) quit();
    // A store can be open with no world, since sqlite_store() opens it between runs; it closes
    // here, before the temporary folder goes.
    store_.reset();
}

void Session::open_store() {
    if (!store_) store_ = platform::SqliteStore::open(data_dir_, log_);
}

void Session::start() {
    if (running()) throw std::logic_error("the game is already running");
    open_store();
    // If this throws, world_ stays null and the store stays open, so start() can be called again.
    world_ = frontend::start_world(*store_, clock(), log_, number_style_, options_.register_scenes, options_.first_scene);
}

std::string Session::flush() {
    platform::SqliteStore& store = sqlite_store();
    for (int attempt = 0; attempt < 2; ++attempt) {
        store.save();
        if (store.pending() == 0 && store.last_error().empty()) return {};
    }
    std::string message = "The latest progress could not be saved to " + store.paths().save_file().string() +
                          ": " + store.last_error() + ". It is lost when the game closes.";
    if (message != reported_) log_.error(message);
    reported_ = message;
    return message;
}

bool Session::quit(bool hooks_ran) {
    if (!running()) return true;
    // The hooks may still write preferences, so they run before the flush.
    if (!hooks_ran) world_->quit();
    const bool saved = flush().empty();
    // A backup of what did reach the file: never newer than the save, never half written.
    store_->backup();
    world_.reset();
    if (!saved) store_->abandon();  // closing would only try the same writes again
    store_.reset();
    reported_.clear();
    return saved;
}

void Session::kill() {
    if (!running()) return;
    // The store lets go first, so that nothing the world does on its way out reaches the disk.
    store_->abandon();
    world_.reset();
    store_.reset();
}

void Session::frame(double dt) {
    if (manual_) advance_clock(dt);
    world().frame(dt);
}

// The check follows the frame because a requested scene loads during one; reaching the limit
// returns with the load still pending and no error.
void Session::settle(double dt, int limit) {
    for (int i = 0; i < limit; ++i) {
        frame(dt);
        if (!world().scene_load_pending()) return;
    }
}

void Session::pause(bool paused) {
    world().pause(paused);
    if (paused) {
        store_->save();
    } else {
        store_->end_frame();
    }
}

void Session::focus(bool focused) {
    world().focus(focused);
    store_->end_frame();
}

engine::World& Session::world() {
    if (!world_) throw std::logic_error("the game is not running");
    return *world_;
}

engine::PreferenceStore& Session::store() { return sqlite_store(); }

platform::SqliteStore& Session::sqlite_store() {
    open_store();
    return *store_;
}

const engine::Clock& Session::clock() const {
    if (manual_) return *manual_;
    return *system_clock_;
}

// Whole ticks move the clock and the fraction waits for the next call: 2.75 ticks move it by 2 and
// carry 0.75. Rounding down keeps the carry from going negative on backward steps: -0.25 moves it
// back 1 and carries 0.75.
void Session::advance_clock(double seconds) {
    if (!manual_) throw std::logic_error("only a manual clock can be moved");
    const double ticks = seconds * static_cast<double>(engine::kTicksPerSecond) + manual_carry_;
    const double whole = std::floor(ticks);
    manual_carry_ = ticks - whole;
    // Kept inside the dates the save can express, so that a wild script cannot overflow.
    const double next = static_cast<double>(manual_->utc_now()) + whole;
    const double top = static_cast<double>(engine::kMaxTicks);
    if (next <= 0) {
        manual_->set_utc(0);
    } else if (next >= top) {
        manual_->set_utc(engine::kMaxTicks);
    } else {
        manual_->set_utc(manual_->utc_now() + engine::saturating_cast<engine::Ticks>(whole));
    }
}

}  // namespace app
