/*
 * Turns drawing calls into words in a PictureRecord, so that frames can be compared without
 * drawing them. start_frame writes a frame shape, then each drawing call writes one shape: note()
 * puts the kind, box, colour and clip in fixed places, and the caller adds what else the shape
 * has. Places and sizes are stored in output pixels, using the transform and clip in force at the
 * call.
 */
#include "drawing/picture_recorder.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/saturate.h"

namespace drawing {

PictureRecorder::PixelClip PictureRecorder::viewport_clip() const {
    // As the back ends clip to the viewport.
    const int x = engine::saturating_round<int>(viewport_.offset_x), y = engine::saturating_round<int>(viewport_.offset_y);
    // The size is rounded apart from the offset: offset 10.4 and width 100.4 end at 110, while
    // rounding their sum would give 111. Adding in double lets a huge value saturate instead of
    // overflowing int.
    return {x, y, engine::saturating_round<int>(static_cast<double>(x) + std::round(viewport_.width_px())),
            engine::saturating_round<int>(static_cast<double>(y) + std::round(viewport_.height_px()))};
}

void PictureRecorder::start_frame(engine::Color bars) {
    clip_ = viewport_clip();
    // The bars and the viewport follow from the output's size and the logical screen's.
    record_.begin(kFrame);
    for (float v : {bars.r, bars.g, bars.b, viewport_.offset_x, viewport_.offset_y, viewport_.scale}) record_.add(v);
    for (int v : {output_width(), output_height()}) record_.add(v);
}

PictureRecorder::Box PictureRecorder::box(const Rect& r) const {
    // Pixel y runs down, so the logical top edge (r.y + r.h) gives the box's smaller y.
    const engine::Vec2 tl = to_px({r.x, r.y + r.h});
    const engine::Vec2 br = to_px({r.x + r.w, r.y});
    return {tl.x, tl.y, br.x, br.y};
}

void PictureRecorder::note(int kind, const Box& b, engine::Color c) {
    // Word 0 is the kind, 1 to 4 the box, 5 to 8 the colour and 9 to 12 the clip. touches() reads
    // these places by number, so the order must change in both.
    record_.begin(kind);
    for (float v : {b.x0, b.y0, b.x1, b.y1, c.r, c.g, c.b, c.a}) record_.add(v);
    for (int v : {clip_.x0, clip_.y0, clip_.x1, clip_.y1}) record_.add(v);
}

PixelRect PictureRecorder::touches(std::span<const std::uint32_t> shape, const PixelRect& output) {
    if (PictureRecord::kind(shape) == kFrame || shape.size() < 13) return output;
    auto word = [&](std::size_t i) { return static_cast<double>(std::bit_cast<float>(shape[i])); };
    auto clip = [&](std::size_t i) { return static_cast<int>(shape[i]); };
    // Rounding and the edges' coverage stay within a pixel of the box.
    return {std::max({engine::saturating_cast<int>(std::floor(word(1)) - 1), clip(9), output.x0}),
            std::max({engine::saturating_cast<int>(std::floor(word(2)) - 1), clip(10), output.y0}),
            std::min({engine::saturating_cast<int>(std::ceil(word(3)) + 1), clip(11), output.x1}),
            std::min({engine::saturating_cast<int>(std::ceil(word(4)) + 1), clip(12), output.y1})};
}

void PictureRecorder::fill_rect(const Rect& r, engine::Color c) { note(kRect, box(r), c); }

void PictureRecorder::fill_rounded(const Rect& r, float radius, engine::Color c) {
    note(kRounded, box(r), c);
    record_.add(radius * pixel_scale());
}

void PictureRecorder::fill_bar(const Rect& r, float radius, engine::Color c) {
    // Bars have their own kind so that compare_pictures can take a change of box alone for a creep
    // or a step; for a rounded rect it would be motion.
    note(kBar, box(r), c);
    record_.add(radius * pixel_scale());
}

void PictureRecorder::outline_rounded(const Rect& r, float radius, float width, engine::Color c) {
    note(kOutline, box(r), c);
    record_.add(radius * pixel_scale());
    record_.add(width * pixel_scale());
}

void PictureRecorder::fill_ellipse(const Rect& r, engine::Color c) { note(kEllipse, box(r), c); }

void PictureRecorder::fill_convex(std::span<const engine::Vec2> points, engine::Color c) {
    // Starts inside out, so the first point sets all four edges.
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (engine::Vec2 p : points) {
        const engine::Vec2 q = to_px(p);
        b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
    }
    if (points.empty()) b = {};
    note(kConvex, b, c);
    // The points follow the box because different outlines can share one box.
    for (engine::Vec2 p : points) {
        const engine::Vec2 q = to_px(p);
        record_.add(q.x);
        record_.add(q.y);
    }
}

void PictureRecorder::draw_text(const TextBlock& block, const Rect& dst, float alpha) {
    note(kText, box(dst), block.color);
    // A block's id stands for its lines for as long as it lives, and ids are never given again.
    record_.add(static_cast<std::uint64_t>(block.id));
    // Kept apart from the block's colour, so that a fade changes the record although the id stays
    // the same.
    record_.add(alpha);
    record_.add(block.w);
    record_.add(block.h);
}

void PictureRecorder::clip(const Rect* r) {
    if (r == nullptr) {
        clip_ = viewport_clip();
        return;
    }
    const Box b = box(*r);
    // As the back ends clip: whole pixels around the rect.
    const double x = std::floor(b.x0), y = std::floor(b.y0);
    // The far edge comes from the rounded-up size, not from its own position: 10.9 to 20.1 gives
    // 10 to 20, not 21. A negative size counts as 0, leaving an empty clip.
    clip_ = {engine::saturating_cast<int>(x), engine::saturating_cast<int>(y),
             engine::saturating_cast<int>(x + std::max(0.0, std::ceil(static_cast<double>(b.x1 - b.x0)))),
             engine::saturating_cast<int>(y + std::max(0.0, std::ceil(static_cast<double>(b.y1 - b.y0))))};
}

}  // namespace drawing
