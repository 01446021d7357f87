#include "drawing/viewport.h"

#include <algorithm>

namespace drawing {

Viewport Viewport::fit(engine::Vec2 logical, int out_w, int out_h) {
    Viewport v;
    v.logical = logical;
    if (logical.x <= 0 || logical.y <= 0 || out_w <= 0 || out_h <= 0) return v;
    v.scale = std::min(static_cast<float>(out_w) / logical.x, static_cast<float>(out_h) / logical.y);
    v.offset_x = (static_cast<float>(out_w) - logical.x * v.scale) / 2;
    v.offset_y = (static_cast<float>(out_h) - logical.y * v.scale) / 2;
    return v;
}

}  // namespace drawing
