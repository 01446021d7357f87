/*
 * Stands in for a real back end during one frame: probe_screen draws through a LayoutProbe, which
 * stores boxes of texts and fills instead of pixels. The boxes are in logical units with the
 * transform applied and, while a clip is set, cut to it. Texts and fills share one running order
 * number, so a reader can tell which came later.
 */
#include "drawing/layout_probe.h"

#include <algorithm>

#include "drawing/mute_button.h"
#include "drawing/screen_painter.h"
#include "drawing/text_layout.h"
#include "drawing/tweens.h"
#include "engine/world.h"

namespace drawing {

namespace {

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Boxes that do not meet get a zero side, never a negative one: spans 0..10 and 20..30 give x0
    // = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void LayoutProbe::start_frame(engine::Color) {
    texts.clear();
    fills.clear();
    clipping_ = false;
    order_ = 0;
}

Rect LayoutProbe::through(const Rect& r) const {
    const Affine& a = transform();
    const engine::Vec2 p = a.apply({r.x, r.y});
    return {p.x, p.y, r.w * a.s, r.h * a.s};
}

void LayoutProbe::fill(const Rect& r, engine::Color c) {
    if (c.a <= 0.002f) return;
    Rect box = through(r);
    if (clipping_) box = intersect(box, clip_);
    fills.push_back({box, c.a, order_++});
}

void LayoutProbe::draw_text(const TextBlock& block, const Rect& dst, float alpha) {
    if (alpha <= 0.002f || block.lines.empty()) return;
    Text t;
    t.first_line = block.lines.front().text;
    t.lines = static_cast<int>(block.lines.size());
    t.box = through(dst);
    // The block is stretched over its rect: under a shrinking transform (a card fitted to a small
    // screen) its letters come out smaller than the font it was laid out in.
    const float drawn_h = t.box.h * viewport().scale;
    // Must come before the clip cuts t.box, or a half-hidden text would seem to have smaller
    // letters. A 20 px font in a block 40 px high, drawn 30 px high, counts as 15 px.
    t.px = static_cast<float>(block.font.px) * (block.h > 0 ? drawn_h / static_cast<float>(block.h) : 1.0f);
    if (clipping_) {
        const Rect cut = intersect(t.box, clip_);
        // A text wholly outside the clip is still noted, with this flag set.
        t.clipped_away = cut.w <= 0 || cut.h <= 0;
        t.box = cut;
    }
    t.order = order_++;
    texts.push_back(std::move(t));
}

void LayoutProbe::clip(const Rect* r) {
    clipping_ = r != nullptr;
    if (r != nullptr) clip_ = through(*r);
}

void probe_screen(const engine::World& world, LayoutProbe& probe) {
    const engine::Vec2 screen = world.screen_size();
    probe.begin_frame(Viewport::fit(screen, probe.output_width(), probe.output_height()), {0, 0, 0, 1});
    TextLayouts text;
    Tweens at_rest;
    ScreenPainter painter(probe, text, at_rest, world);
    for (const engine::GameObject* root : world.roots()) {
        if (!root->destroyed() && root->get<engine::Canvas>() != nullptr) painter.draw_canvas(*root);
    }
    draw_mute_button(probe, screen, is_muted(world.store()));
    probe.end_frame();
}

}  // namespace drawing
