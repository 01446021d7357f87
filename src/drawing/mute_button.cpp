/*
 * Places and draws the round sound switch, building its icon from fills and strokes measured in
 * tenths of the button's side.
 */
#include "drawing/mute_button.h"

namespace drawing {

using engine::Color;

Rect mute_button_rect(engine::Vec2 s) {
    constexpr float side = 36, margin = 6;
    // With y up, the top edge lies one margin below the screen's top: on an 800 x 600 screen the
    // corner is (758, 558) and the top is at 594.
    return {s.x - side - margin, s.y - side - margin, side, side};
}

void draw_mute_button(Painter& p, engine::Vec2 logical_size, bool muted) {
    const Rect r = mute_button_rect(logical_size);
    p.fill_ellipse(r, Color{0.1f, 0.1f, 0.12f, 0.55f});
    const Color ink{1, 1, 1, 0.95f};
    const float u = r.w / 10;
    const float x = r.x, y = r.y;
    // Speaker: a box and a cone.
    p.fill_rect({x + 2.2f * u, y + 4 * u, 1.6f * u, 2 * u}, ink);
    const engine::Vec2 cone[] = {{x + 3.6f * u, y + 4 * u}, {x + 5.6f * u, y + 2.2f * u},
                                 {x + 5.6f * u, y + 7.8f * u}, {x + 3.6f * u, y + 6 * u}};
    p.fill_convex(cone, ink);
    // Muted shows a red cross; otherwise two upright strokes stand for sound waves, the outer one
    // longer (3.4 u against 1.8 u).
    if (muted) {
        const Color red{0.95f, 0.3f, 0.25f, 1};
        p.line({x + 6.3f * u, y + 3.8f * u}, {x + 8.5f * u, y + 6.2f * u}, 0.8f * u, red);
        p.line({x + 6.3f * u, y + 6.2f * u}, {x + 8.5f * u, y + 3.8f * u}, 0.8f * u, red);
    } else {
        p.line({x + 6.5f * u, y + 4.1f * u}, {x + 6.5f * u, y + 5.9f * u}, 0.6f * u, ink);
        p.line({x + 7.7f * u, y + 3.3f * u}, {x + 7.7f * u, y + 6.7f * u}, 0.6f * u, ink);
    }
}

}  // namespace drawing
