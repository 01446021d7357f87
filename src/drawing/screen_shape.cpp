/*
 * Scales a CSS window size so that a short side under kRoomyShortSide still spans that many
 * logical units, then passes the result to the world.
 */
#include "drawing/screen_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace drawing {

ScreenShape shape_for(float css_width, float css_height) {
    ScreenShape s;
    // The negated comparison also catches NaN, which fails every ordered test.
    if (!(css_width >= 1) || !(css_height >= 1) || !std::isfinite(css_width) || !std::isfinite(css_height)) return s;
    const float short_side = std::min(css_width, css_height);
    s.css_per_unit = std::min(1.0f, short_side / kRoomyShortSide);
    s.logical = {css_width / s.css_per_unit, css_height / s.css_per_unit};
    return s;
}

void apply_shape(engine::World& world, const ScreenShape& shape) {
    world.set_screen_size(shape.logical);
    world.set_min_hit_size(kFingerSide / shape.css_per_unit);
}

}  // namespace drawing
