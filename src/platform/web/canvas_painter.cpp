/*
 * Passes shapes, text and clips on to the page's js_ functions, with logical positions turned into
 * canvas pixels first. Shapes go out at once, in call order, with no batch kept here. Text goes as
 * a block that the page can keep under its id, so its lines are sent only when the page does not
 * have it.
 */
#include "platform/web/canvas_painter.h"

#include <algorithm>
#include <vector>

#include "platform/web/imports.h"

namespace platform::web {

CanvasPainter::PxRect CanvasPainter::to_px_rect(const drawing::Rect& r) const {
    const engine::Vec2 tl = to_px({r.x, r.y + r.h});
    const float s = pixel_scale();
    return {tl.x, tl.y, r.w * s, r.h * s};
}

void CanvasPainter::start_frame(engine::Color bars) {
    js_begin_frame(bars.r, bars.g, bars.b, bars.a);
    // Comes after the bars' colour is handed over, and replaces any clip left from the last frame
    // with the viewport.
    clip(nullptr);
}

void CanvasPainter::end_frame() { js_end_frame(); }

void CanvasPainter::fill_rect(const drawing::Rect& r, engine::Color c) {
    const PxRect p = to_px_rect(r);
    js_fill_rect(p.x, p.y, p.w, p.h, c.r, c.g, c.b, c.a);
}

void CanvasPainter::fill_rounded(const drawing::Rect& r, float radius, engine::Color c) {
    const PxRect p = to_px_rect(r);
    js_fill_rounded(p.x, p.y, p.w, p.h, radius * pixel_scale(), c.r, c.g, c.b, c.a);
}

void CanvasPainter::outline_rounded(const drawing::Rect& r, float radius, float width, engine::Color c) {
    const PxRect p = to_px_rect(r);
    const float s = pixel_scale();
    // Keeps thin outlines visible: width 2 at scale 0.25 would be half a pixel and is raised to 1.
    js_outline_rounded(p.x, p.y, p.w, p.h, radius * s, std::max(1.0f, width * s), c.r, c.g, c.b, c.a);
}

void CanvasPainter::fill_ellipse(const drawing::Rect& r, engine::Color c) {
    const PxRect p = to_px_rect(r);
    js_fill_ellipse(p.x, p.y, p.w, p.h, c.r, c.g, c.b, c.a);
}

void CanvasPainter::fill_convex(std::span<const engine::Vec2> points, engine::Color c) {
    if (points.size() < 3) return;
    std::vector<float> xy;
    xy.reserve(points.size() * 2);
    for (const engine::Vec2& p : points) {
        const engine::Vec2 q = to_px(p);
        xy.push_back(q.x);
        xy.push_back(q.y);
    }
    // The count is in points, not floats: four points send eight floats and the count 4. The
    // buffer dies on return, so the page must read it during the call.
    js_fill_poly(xy.data(), static_cast<std::uint32_t>(points.size()), c.r, c.g, c.b, c.a);
}

drawing::FontMetrics CanvasPainter::metrics(const drawing::Font& font) {
    // The page is asked once per size and weight; later calls answer from metrics_.
    const auto key = std::make_pair(font.px, font.bold);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    int out[3] = {0, 0, 0};
    js_font_metrics(font.px, font.bold ? 1 : 0, out);
    const drawing::FontMetrics m{out[0], out[1], out[2]};
    metrics_.emplace(key, m);
    return m;
}

drawing::TextExtent CanvasPainter::measure(std::string_view line, const drawing::Font& font) {
    int out[2] = {0, 0};
    // A string_view need not end in a zero byte, so the length goes along.
    js_measure(line.data(), static_cast<std::uint32_t>(line.size()), font.px, font.bold ? 1 : 0, out);
    return {out[0], out[1]};
}

void CanvasPainter::draw_text(const drawing::TextBlock& block, const drawing::Rect& dst, float alpha) {
    if (block.w <= 0 || block.h <= 0) return;
    const PxRect p = to_px_rect(dst);
    const auto id = static_cast<double>(block.id);
    // Nonzero means the page drew the block from its own copy. On a hit neither lines nor colour
    // are sent, so a block whose content changes needs a new id.
    if (js_text_cached(id, p.x, p.y, p.w, p.h, alpha) != 0) return;
    const engine::Color c = block.color;
    js_text_block(id, block.w, block.h, block.font.px, block.font.bold ? 1 : 0, c.r, c.g, c.b);
    for (const drawing::TextLine& l : block.lines) {
        js_text_line(l.text.data(), static_cast<std::uint32_t>(l.text.size()), l.x, l.y);
    }
    // The block is now known under its id, so this second call does the drawing that the first
    // could not.
    js_text_cached(id, p.x, p.y, p.w, p.h, alpha);
}

void CanvasPainter::clip(const drawing::Rect* r) {
    if (r == nullptr) {
        const drawing::Viewport& v = viewport();
        js_clip(v.offset_x, v.offset_y, v.width_px(), v.height_px());
        return;
    }
    const PxRect p = to_px_rect(*r);
    js_clip(p.x, p.y, p.w, p.h);
}

void CanvasPainter::limit_to(const drawing::PixelRect* r) {
    if (r == nullptr) {
        // The negative size stands for no limit, as distinct from an empty area.
        js_limit(0, 0, -1, -1);
    } else {
        // Corners become position and size, already in pixels, so no transform applies: x0 = 10
        // and x1 = 30 give a width of 20.
        js_limit(r->x0, r->y0, r->x1 - r->x0, r->y1 - r->y0);
    }
}

}  // namespace platform::web
