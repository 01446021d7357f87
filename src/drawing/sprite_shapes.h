#pragma once

#include "drawing/painter.h"
#include "engine/world_objects.h"

namespace drawing {

// A world sprite's shape drawn into its rect on the screen (logical units).
void draw_sprite_shape(Painter& p, engine::Shape shape, const Rect& r, engine::Color c);

}  // namespace drawing
