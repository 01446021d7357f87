#pragma once

#include <string_view>

#include "drawing/painter.h"
#include "engine/math.h"
#include "engine/sound_setting.h"

namespace drawing {

// The sound switch is the front end's own overlay in the top-right corner; the choice it shows
// and changes is the engine's sound setting.
using engine::is_muted;
using engine::kMutedKey;
using engine::toggle_muted;

Rect mute_button_rect(engine::Vec2 logical_size);
void draw_mute_button(Painter& p, engine::Vec2 logical_size, bool muted);

}  // namespace drawing
