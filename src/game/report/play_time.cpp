/*
 * Gathers frame time in memory and moves it to the saved total in whole seconds.
 */
#include "game/report/play_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/saturate.h"
#include "engine/world.h"
#include "game/rules/keys.h"

namespace game {

void PlayTime::on_frame() {
    unsaved_ += world().delta_time();
    if (unsaved_ >= kWriteEvery) write();
}

void PlayTime::on_pause(bool paused) {
    if (paused) write();
}

void PlayTime::on_quit() { write(); }

void PlayTime::write() {
    const double whole = std::floor(unsaved_);
    if (whole < 1) return;
    // The fraction stays for the next write: 10.4 saves 10 and keeps 0.4, so frequent pauses lose
    // no time.
    unsaved_ -= whole;
    engine::PreferenceStore& store = world().store();
    const std::int32_t before = std::max<std::int32_t>(0, store.get_int(keys::kSecondsPlayed));
    store.set_int(keys::kSecondsPlayed, engine::saturating_add(before, engine::saturating_cast<std::int32_t>(whole)));
}

}  // namespace game
