/*
 * Turns a size in CSS pixels and a text size into the logical screen the world is laid out in. A
 * change of either goes through apply_shape(), so the logical size and the smallest hit size stay
 * in step.
 */
#include "engine/screen_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

ScreenShape shape_for(float css_width, float css_height, float text_size) {
    ScreenShape s;
    // Written as negated comparisons so that NaN fails them too; an unusable size gives the
    // default shape.
    if (!(css_width >= 1) || !(css_height >= 1) || !std::isfinite(css_width) || !std::isfinite(css_height)) return s;
    const float zoom = std::isfinite(text_size) ? std::clamp(text_size, 1.0f, 2.0f) : 1.0f;
    const float short_side = std::min(css_width, css_height);
    // A 360 by 720 screen at text size 1 takes 360 / 540 = 0.667 pixels a unit and becomes 540 by
    // 1080 units; at text size 1.5 it takes 1 and becomes 360 by 720.
    s.css_per_unit = std::min(1.0f, short_side / kRoomyShortSide) * zoom;
    s.logical = {css_width / s.css_per_unit, css_height / s.css_per_unit};
    return s;
}

void apply_shape(World& world, float css_width, float css_height) {
    world.set_css_size({css_width, css_height});
    const ScreenShape shape = shape_for(css_width, css_height, world.text_size());
    world.set_screen_size(shape.logical);
    world.set_min_hit_size(kFingerSide / shape.css_per_unit);
}

void set_text_size(World& world, float text_size) {
    world.set_text_size(text_size);
    const Vec2 css = world.css_size();
    apply_shape(world, css.x, css.y);
}

}  // namespace engine
