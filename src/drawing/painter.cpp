#include "drawing/painter.h"

#include <algorithm>
#include <cmath>

namespace drawing {

using engine::Color;
using engine::Vec2;

void Painter::fill_triangle(Vec2 a, Vec2 b, Vec2 c, Color col) {
    const Vec2 pts[3] = {a, b, c};
    fill_convex(pts, col);
}

void Painter::line(Vec2 a, Vec2 b, float width, Color c) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::hypot(dx, dy);
    if (len <= 0) return;
    // At least a pixel wide, so thin lines do not break up.
    const float w = std::max(width, 1.0f / pixel_scale());
    const Vec2 n{-dy / len * w / 2, dx / len * w / 2};
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    fill_convex(quad, c);
}

}  // namespace drawing
