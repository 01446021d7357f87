/*
 * Places the mute button and keeps its state as an integer in the store.
 */
#include "frontend/mute_switch.h"

namespace frontend {

engine::ScreenRect mute_button_rect(engine::Vec2 s) {
    constexpr float side = 36, margin = 6;
    // On a 1280 by 720 screen the square starts at 1238, 678.
    return {s.x - side - margin, s.y - side - margin, side, side};
}

bool is_muted(const engine::PreferenceStore& store) {
    const engine::StoredValue* v = store.find(kMutedKey);
    // A missing value or one of another type counts as not muted.
    const auto* i = v != nullptr ? std::get_if<std::int32_t>(v) : nullptr;
    return i != nullptr && *i != 0;
}

void toggle_muted(engine::PreferenceStore& store) { store.set_int(kMutedKey, is_muted(store) ? 0 : 1); }

}  // namespace frontend
