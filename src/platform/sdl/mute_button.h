#pragma once

#include "engine/math.h"
#include "frontend/mute_switch.h"
#include "platform/sdl/painter.h"

namespace platform {

using frontend::is_muted;
using frontend::kMutedKey;
using frontend::mute_button_rect;
using frontend::toggle_muted;

// The sound switch's picture; its place and state are shared by the front ends.
void draw_mute_button(Painter& p, engine::Vec2 logical_size, bool muted);

}  // namespace platform
