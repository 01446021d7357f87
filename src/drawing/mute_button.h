#pragma once

#include <string_view>

#include "engine/math.h"
#include "engine/preference_store.h"
#include "drawing/painter.h"

namespace drawing {

// The sound switch is the front end's own overlay in the top-right corner; the choice is kept in
// the save under a key of ours (integer 0 or 1), beside the game's keys.
inline constexpr std::string_view kMutedKey = "Settings.Muted";

Rect mute_button_rect(engine::Vec2 logical_size);
bool is_muted(const engine::PreferenceStore& store);
void toggle_muted(engine::PreferenceStore& store);
void draw_mute_button(Painter& p, engine::Vec2 logical_size, bool muted);

}  // namespace drawing
