/*
 * Draws world sprites from a few filled primitives in a single pass over the painter.
 * draw_sprite_shape picks the routine: plain shapes go straight to the painter, while fields,
 * buildings and trees are layered back to front, so later fills cover earlier ones and the order
 * of calls matters. Sizes are mostly fractions of the target rect, with y rising from its base, so
 * a sprite stretches with its rect.
 */
#include "drawing/sprite_shapes.h"

#include <algorithm>
#include <cmath>

#include "drawing/colors.h"
#include "engine/saturate.h"

namespace drawing {

using engine::Color;
using engine::Shape;
using engine::Vec2;

namespace {

const Color kShadow{0, 0, 0, 0.18f};

// Maps fractions of r to a rect, with v counted up from the base: u 0.12 and w 0.76 in a rect 100
// wide at x 0 cover 12 to 88.
Rect part(const Rect& r, float u, float v, float w, float h) { return {r.x + u * r.w, r.y + v * r.h, w * r.w, h * r.h}; }

void ground_shadow(Painter& p, const Rect& r, Color c) {
    p.fill_ellipse({r.x - r.w * 0.04f, r.y - r.h * 0.07f, r.w * 1.08f, r.h * 0.2f}, with_alpha(kShadow, c.a));
}

// Crop rows: a soil bed with raised rows of the crop's colour.
void field(Painter& p, const Rect& r, Color c) {
    const float rad = std::min(r.w, r.h) * 0.08f;
    // Drawn first and 3% lower, so that only a dark lip shows beneath the bed.
    p.fill_rounded({r.x, r.y - r.h * 0.03f, r.w, r.h}, rad, with_alpha(shade(c, 0.45f), c.a));
    p.fill_rounded(r, rad, shade(c, 0.72f));
    const float px = r.h * p.pixel_scale();
    // One row per 16 pixels of height, so small fields don't turn to noise: 100 px gives 6 rows,
    // 20 px is raised to 3.
    const int rows = std::clamp(engine::saturating_cast<int>(px / 16), 3, 12);
    const float pad = std::min(r.w, r.h) * 0.07f;
    const float row_h = (r.h - 2 * pad) / static_cast<float>(rows);
    for (int i = 0; i < rows; ++i) {
        const Rect row{r.x + pad, r.y + pad + i * row_h + row_h * 0.12f, r.w - 2 * pad, row_h * 0.7f};
        p.fill_rounded(row, row.h / 2, c);
        p.fill_rounded({row.x, row.y + row.h * 0.55f, row.w, row.h * 0.3f}, row.h * 0.15f, shade(c, 1.2f));
    }
}

void castle(Painter& p, const Rect& r, Color c) {
    ground_shadow(p, r, c);
    const Color wall = c, dark = shade(c, 0.78f), deep = shade(c, 0.55f);
    p.fill_rect(part(r, 0.12f, 0, 0.76f, 0.62f), wall);
    // Towers with battlements.
    for (float u : {0.0f, 0.72f}) {
        p.fill_rect(part(r, u, 0, 0.28f, 0.8f), dark);
        // The last merlon ends at 0.2 + 0.08 = 0.28, flush with the tower's edge.
        for (int k = 0; k < 3; ++k) p.fill_rect(part(r, u + k * 0.1f, 0.8f, 0.08f, 0.08f), dark);
        p.fill_rounded(part(r, u + 0.09f, 0.45f, 0.1f, 0.16f), r.w * 0.05f, deep);
    }
    // These run from 0.30 to 0.70, between the towers' inner edges at 0.28 and 0.72.
    for (int k = 0; k < 4; ++k) p.fill_rect(part(r, 0.3f + k * 0.11f, 0.62f, 0.07f, 0.07f), wall);
    // Gate.
    p.fill_rounded(part(r, 0.38f, 0, 0.24f, 0.36f), r.w * 0.12f, deep);
    // Squares off the lower half of the rounded gate, leaving an arch on top only.
    p.fill_rect(part(r, 0.38f, 0, 0.24f, 0.18f), deep);
    // Flag on the right tower.
    p.line({r.x + r.w * 0.86f, r.y + r.h * 0.88f}, {r.x + r.w * 0.86f, r.y + r.h}, std::max(0.04f, r.w * 0.015f),
           shade(c, 0.4f));
    p.fill_triangle({r.x + r.w * 0.86f, r.y + r.h}, {r.x + r.w * 0.86f, r.y + r.h * 0.93f},
                    {r.x + r.w * 1.0f, r.y + r.h * 0.965f}, shade(c, 1.35f));
}

void house(Painter& p, const Rect& r, Color c) {
    ground_shadow(p, r, c);
    const Color wall = shade(c, 1.25f), roof = shade(c, 0.7f);
    p.fill_rect(part(r, 0.1f, 0, 0.8f, 0.58f), wall);
    // The eaves start at 0.55, below the wall's top at 0.58, so no gap shows between them.
    p.fill_triangle({r.x - r.w * 0.02f, r.y + r.h * 0.55f}, {r.x + r.w * 1.02f, r.y + r.h * 0.55f},
                    {r.x + r.w * 0.5f, r.y + r.h}, roof);
    p.fill_rounded(part(r, 0.42f, 0, 0.18f, 0.34f), r.w * 0.05f, shade(c, 0.45f));
    p.fill_rect(part(r, 0.18f, 0.26f, 0.16f, 0.16f), Color{0.98f, 0.92f, 0.62f, c.a});
    p.fill_rect(part(r, 0.68f, 0.26f, 0.16f, 0.16f), Color{0.98f, 0.92f, 0.62f, c.a});
}

void tree(Painter& p, const Rect& r, Color c) {
    p.fill_ellipse({r.x + r.w * 0.1f, r.y - r.h * 0.06f, r.w * 0.8f, r.h * 0.16f}, with_alpha(kShadow, c.a));
    // The trunk reaches 0.4 while the crown starts at 0.25, which hides its top.
    p.fill_rect(part(r, 0.42f, 0, 0.16f, 0.4f), Color{0.45f, 0.3f, 0.16f, c.a});
    p.fill_ellipse(part(r, 0.05f, 0.25f, 0.9f, 0.75f), shade(c, 0.85f));
    p.fill_ellipse(part(r, 0.18f, 0.42f, 0.55f, 0.5f), c);
    p.fill_ellipse(part(r, 0.3f, 0.62f, 0.3f, 0.28f), shade(c, 1.18f));
}

}  // namespace

void draw_sprite_shape(Painter& p, Shape shape, const Rect& r, Color c) {
    switch (shape) {
        case Shape::rect: p.fill_rect(r, c); break;
        case Shape::rounded: p.fill_rounded(r, std::min(r.w, r.h) * 0.18f, c); break;
        case Shape::ellipse: p.fill_ellipse(r, c); break;
        case Shape::field: field(p, r, c); break;
        case Shape::castle: castle(p, r, c); break;
        case Shape::house: house(p, r, c); break;
        case Shape::tree: tree(p, r, c); break;
    }
}

}  // namespace drawing
