/*
 * Fits each series to the rectangle as straight segments over two axis bars, values rising from
 * r.y. Points are spaced evenly by index, and later series cover earlier ones.
 */
#include "drawing/chart_draw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace drawing {

namespace {

engine::Color faded(engine::Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void segment(Painter& p, engine::Vec2 a, engine::Vec2 b, float width, engine::Color c) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Ends that coincide give no direction, and the normal below would divide by zero. Otherwise
    // half the width goes to each side of the line.
    if (len <= 0) return;
    const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const std::array<engine::Vec2, 4> quad = {engine::Vec2{a.x + nx, a.y + ny}, engine::Vec2{b.x + nx, b.y + ny},
                                              engine::Vec2{b.x - nx, b.y - ny}, engine::Vec2{a.x - nx, a.y - ny}};
    p.fill_convex(quad, c);
}

}  // namespace

void draw_line_chart(Painter& p, const engine::LineChart& chart, const Rect& r, float alpha) {
    const engine::Color axis = faded(chart.axis, alpha);
    p.fill_rect({r.x, r.y, 2, r.h}, axis);
    p.fill_rect({r.x, r.y, r.w, 2}, axis);
    for (const engine::LineChart::Series& s : chart.series) {
        const std::size_t n = s.points.size();
        if (n == 0) continue;
        const engine::Color c = faded(s.color, alpha);
        auto at = [&](std::size_t i) {
            // Three points over a width of 100 sit at 0, 50 and 100. A lone point takes the right
            // edge, since n - 1 would be zero.
            const float x = n == 1 ? r.x + r.w : r.x + r.w * static_cast<float>(i) / static_cast<float>(n - 1);
            return engine::Vec2{x, r.y + r.h * std::clamp(s.points[i], 0.0f, 1.0f)};
        };
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // A NaN point breaks the line: clamp would let it through into the quad's corners, so
            // both segments touching it are left out.
            if (std::isnan(s.points[i]) || std::isnan(s.points[i + 1])) continue;
            segment(p, at(i), at(i + 1), chart.line_width, c);
        }
        // A lone point (the first hour) as a dot.
        if (n == 1 && !std::isnan(s.points[0])) {
            const engine::Vec2 d = at(0);
            p.fill_ellipse({d.x - chart.line_width, d.y - chart.line_width, 2 * chart.line_width, 2 * chart.line_width}, c);
        }
    }
}

}  // namespace drawing
