#pragma once

#include <span>
#include <string_view>

#include "drawing/painter.h"
#include "engine/math.h"

namespace drawing {

// Named pictures of screen images, drawn from flat shapes into their rect. `tint` multiplies the
// picture's own colours (white leaves them as they are); its alpha is the image's opacity.
// False when the name is not in the table (the caller then draws a plain card).
bool draw_picture(Painter& p, std::string_view name, const Rect& r, engine::Color tint);

}  // namespace drawing
