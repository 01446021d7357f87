/*
 * Turns a picture's name into a handful of flat shapes sent to a painter. draw_picture looks the
 * name up in a table of drawing functions, fits a square into the caller's rect and hands the
 * function a Pen, which maps coordinates of a unit square onto that square and multiplies colours
 * by the tint. Later shapes cover earlier ones, so the order of calls inside a drawing function is
 * part of the picture. Nothing is kept between calls.
 */
#include "drawing/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/colors.h"

namespace drawing {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

// Lives for one picture, holding the painter by reference. Since the box is square, lengths scaled
// by box.w serve for both directions, and discs stay round.
struct Pen {
    Painter& p;
    Rect box;  // a square centred in the picture's rect
    Color tint;

    // Colours go through here once, so a drawing function that receives a finished Color, as medal
    // does, must not tint it again.
    Color c(float r, float g, float b, float a = 1) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    // Coordinates in 0..1 of the square, y up.
    Vec2 at(float u, float v) const { return {box.x + u * box.w, box.y + v * box.h}; }
    // u and v give the lower left corner, as y runs up.
    Rect rect(float u, float v, float w, float h) const { return {box.x + u * box.w, box.y + v * box.h, w * box.w, h * box.h}; }
    void disc(float u, float v, float rad, Color col) const {
        p.fill_ellipse(rect(u - rad, v - rad, 2 * rad, 2 * rad), col);
    }
    void round(float u, float v, float w, float h, float rad, Color col) const {
        p.fill_rounded(rect(u, v, w, h), rad * box.w, col);
    }
    void tri(float u1, float v1, float u2, float v2, float u3, float v3, Color col) const {
        p.fill_triangle(at(u1, v1), at(u2, v2), at(u3, v3), col);
    }
    void seg(float u1, float v1, float u2, float v2, float width, Color col) const {
        p.line(at(u1, v1), at(u2, v2), width * box.w, col);
    }
    void star(float u, float v, float outer, float inner, Color col) const {
        std::array<Vec2, 10> pts;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up: even ones lie on the outer
            // radius, odd ones on the inner.
            const float a = kPi / 2 + i * kPi / 5;
            const float rad = (i % 2 == 0 ? outer : inner) * box.w;
            pts[static_cast<std::size_t>(i)] = {box.x + u * box.w + rad * std::cos(a), box.y + v * box.h + rad * std::sin(a)};
        }
        // A star is not convex: a fan from its centre still fills it right.
        for (int i = 0; i < 10; ++i) {
            // The modulo joins point 9 back to point 0, which closes the outline.
            p.fill_triangle(at(u, v), pts[static_cast<std::size_t>(i)], pts[static_cast<std::size_t>((i + 1) % 10)], col);
        }
    }
};

void wheat(const Pen& d) {
    const Color stalk = d.c(0.72f, 0.55f, 0.18f);
    const Color grain = d.c(0.98f, 0.80f, 0.28f);
    d.seg(0.5f, 0.08f, 0.5f, 0.8f, 0.06f, stalk);
    for (int i = 0; i < 4; ++i) {
        // The pairs start at 0.38, 0.51, 0.64 and 0.77; the last reaches 0.89, so the single grain
        // on top, from 0.84, overlaps it.
        const float v = 0.38f + i * 0.13f;
        d.p.fill_ellipse(d.rect(0.3f, v, 0.19f, 0.12f), grain);
        d.p.fill_ellipse(d.rect(0.51f, v, 0.19f, 0.12f), grain);
    }
    d.p.fill_ellipse(d.rect(0.42f, 0.84f, 0.16f, 0.14f), grain);
}

void wood(const Pen& d) {
    const Color bark = d.c(0.55f, 0.33f, 0.16f);
    const Color cut = d.c(0.90f, 0.72f, 0.45f);
    const Color ring = d.c(0.70f, 0.50f, 0.28f);
    for (int i = 0; i < 3; ++i) {
        // Two logs lie below at u 0.12 and 0.50; the third rests on them at 0.32, its v of 0.50
        // just above their tops at 0.48.
        const float u = i == 2 ? 0.32f : 0.12f + i * 0.38f;
        const float v = i == 2 ? 0.50f : 0.14f;
        d.round(u, v, 0.52f, 0.34f, 0.08f, bark);
        d.disc(u + 0.52f, v + 0.17f, 0.17f, cut);
        d.disc(u + 0.52f, v + 0.17f, 0.08f, ring);
    }
}

void power(const Pen& d) {
    const Color bolt = d.c(1.0f, 0.84f, 0.2f);
    const Vec2 a[] = {d.at(0.58f, 0.95f), d.at(0.22f, 0.45f), d.at(0.5f, 0.45f)};
    d.p.fill_convex(a, bolt);
    const Vec2 b[] = {d.at(0.5f, 0.55f), d.at(0.78f, 0.55f), d.at(0.42f, 0.05f)};
    d.p.fill_convex(b, bolt);
    d.p.fill_rect(d.rect(0.4f, 0.45f, 0.2f, 0.1f), bolt);
}

void medal(const Pen& d, Color metal) {
    const Color ribbon = d.c(0.8f, 0.2f, 0.25f);
    // The ribbons come first, since their tips at v 0.55 must go under the disc, which reaches
    // 0.38 + 0.34 = 0.72.
    d.tri(0.3f, 0.98f, 0.45f, 0.98f, 0.55f, 0.55f, ribbon);
    d.tri(0.7f, 0.98f, 0.55f, 0.98f, 0.45f, 0.55f, shade(ribbon, 0.8f));
    d.disc(0.5f, 0.38f, 0.34f, shade(metal, 0.75f));
    d.disc(0.5f, 0.38f, 0.28f, metal);
    d.star(0.5f, 0.38f, 0.17f, 0.07f, shade(metal, 1.35f));
}

void gold(const Pen& d) { medal(d, d.c(1.0f, 0.78f, 0.15f)); }
void silver(const Pen& d) { medal(d, d.c(0.78f, 0.8f, 0.84f)); }
void bronze(const Pen& d) { medal(d, d.c(0.96f, 0.7f, 0.45f)); }

void sword(const Pen& d) {
    d.seg(0.2f, 0.2f, 0.85f, 0.85f, 0.1f, d.c(0.82f, 0.85f, 0.9f));
    d.seg(0.16f, 0.42f, 0.42f, 0.16f, 0.08f, d.c(0.55f, 0.35f, 0.15f));
    d.seg(0.08f, 0.08f, 0.27f, 0.27f, 0.09f, d.c(0.4f, 0.25f, 0.12f));
}

void chest(const Pen& d) {
    const Color woodc = d.c(0.62f, 0.38f, 0.18f);
    d.round(0.1f, 0.12f, 0.8f, 0.45f, 0.05f, woodc);
    d.round(0.1f, 0.55f, 0.8f, 0.28f, 0.12f, shade(woodc, 1.15f));
    // The band hides the seam where body (up to 0.57) and lid (from 0.55) overlap; the lock goes
    // over it.
    d.p.fill_rect(d.rect(0.1f, 0.52f, 0.8f, 0.06f), d.c(0.85f, 0.65f, 0.2f));
    d.round(0.42f, 0.4f, 0.16f, 0.2f, 0.03f, d.c(0.95f, 0.78f, 0.25f));
}

void trophy(const Pen& d) {
    const Color g = d.c(1.0f, 0.78f, 0.15f);
    d.round(0.25f, 0.45f, 0.5f, 0.45f, 0.2f, g);
    // Squares off the bowl's upper corners, leaving the lower ones round.
    d.p.fill_rect(d.rect(0.25f, 0.7f, 0.5f, 0.2f), g);
    d.p.fill_rect(d.rect(0.45f, 0.22f, 0.1f, 0.25f), shade(g, 0.85f));
    d.round(0.28f, 0.08f, 0.44f, 0.14f, 0.03f, shade(g, 0.7f));
    d.disc(0.2f, 0.72f, 0.09f, shade(g, 0.85f));
    d.disc(0.8f, 0.72f, 0.09f, shade(g, 0.85f));
}

void castle(const Pen& d) {
    const Color stone = d.c(0.75f, 0.72f, 0.68f);
    d.p.fill_rect(d.rect(0.15f, 0.1f, 0.7f, 0.5f), stone);
    d.p.fill_rect(d.rect(0.1f, 0.1f, 0.22f, 0.7f), shade(stone, 0.9f));
    d.p.fill_rect(d.rect(0.68f, 0.1f, 0.22f, 0.7f), shade(stone, 0.9f));
    // Two battlements to a tower, flush with its sides: 0.1 to 0.18 and 0.24 to 0.32 on the left
    // tower, whose top is at 0.8.
    for (float u : {0.1f, 0.24f, 0.68f, 0.82f}) d.p.fill_rect(d.rect(u, 0.8f, 0.08f, 0.08f), shade(stone, 0.9f));
    d.round(0.4f, 0.1f, 0.2f, 0.3f, 0.1f, d.c(0.3f, 0.22f, 0.16f));
    d.tri(0.5f, 0.6f, 0.5f, 0.95f, 0.72f, 0.86f, d.c(0.85f, 0.2f, 0.2f));
}

void map(const Pen& d) {
    const Color paper = d.c(0.93f, 0.86f, 0.66f);
    // Neighbouring panels share both corners of a fold, at u 0.36 and 0.64; move one and the other
    // must follow.
    const Vec2 panel[] = {d.at(0.08f, 0.15f), d.at(0.36f, 0.08f), d.at(0.36f, 0.85f), d.at(0.08f, 0.92f)};
    const Vec2 mid[] = {d.at(0.36f, 0.08f), d.at(0.64f, 0.15f), d.at(0.64f, 0.92f), d.at(0.36f, 0.85f)};
    const Vec2 right[] = {d.at(0.64f, 0.15f), d.at(0.92f, 0.08f), d.at(0.92f, 0.85f), d.at(0.64f, 0.92f)};
    d.p.fill_convex(panel, paper);
    d.p.fill_convex(mid, shade(paper, 0.85f));
    d.p.fill_convex(right, paper);
    d.seg(0.18f, 0.3f, 0.5f, 0.55f, 0.04f, d.c(0.8f, 0.25f, 0.2f));
    d.seg(0.5f, 0.55f, 0.78f, 0.7f, 0.04f, d.c(0.8f, 0.25f, 0.2f));
}

void shop(const Pen& d) {
    const Color bag = d.c(0.3f, 0.6f, 0.85f);
    d.round(0.15f, 0.08f, 0.7f, 0.62f, 0.1f, bag);
    d.seg(0.35f, 0.7f, 0.38f, 0.88f, 0.06f, shade(bag, 0.7f));
    d.seg(0.65f, 0.7f, 0.62f, 0.88f, 0.06f, shade(bag, 0.7f));
    d.seg(0.38f, 0.88f, 0.62f, 0.88f, 0.06f, shade(bag, 0.7f));
    d.disc(0.5f, 0.38f, 0.14f, d.c(1.0f, 0.82f, 0.25f));
}

void person(const Pen& d) {
    const Color c = d.c(0.95f, 0.92f, 0.85f);
    d.disc(0.5f, 0.7f, 0.18f, c);
    d.round(0.2f, 0.08f, 0.6f, 0.42f, 0.2f, c);
}

void cross(const Pen& d) {
    const Color c = d.c(1, 1, 1);
    d.seg(0.25f, 0.25f, 0.75f, 0.75f, 0.12f, c);
    d.seg(0.25f, 0.75f, 0.75f, 0.25f, 0.12f, c);
}

void clock_face(const Pen& d) {
    d.disc(0.5f, 0.5f, 0.42f, d.c(0.95f, 0.95f, 0.92f));
    d.disc(0.5f, 0.5f, 0.36f, d.c(1, 1, 1));
    d.seg(0.5f, 0.5f, 0.5f, 0.78f, 0.06f, d.c(0.2f, 0.2f, 0.25f));
    d.seg(0.5f, 0.5f, 0.7f, 0.5f, 0.06f, d.c(0.2f, 0.2f, 0.25f));
}

void hammer(const Pen& d) {
    d.seg(0.25f, 0.12f, 0.62f, 0.62f, 0.09f, d.c(0.6f, 0.4f, 0.2f));
    const Vec2 head[] = {d.at(0.42f, 0.72f), d.at(0.65f, 0.95f), d.at(0.92f, 0.68f), d.at(0.7f, 0.45f)};
    d.p.fill_convex(head, d.c(0.6f, 0.63f, 0.68f));
}

void star(const Pen& d) { d.star(0.5f, 0.5f, 0.45f, 0.19f, d.c(1.0f, 0.82f, 0.2f)); }

void dot(const Pen& d) {
    d.disc(0.5f, 0.5f, 0.48f, d.c(0.88f, 0.18f, 0.18f));
}

// Eight teeth around a wheel with a hole: the settings.
void gear(const Pen& d) {
    const Color c = d.c(0.95f, 0.92f, 0.85f);
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        // A tooth runs from 0.28 to 0.44 from the centre; its inner end goes under the wheel of
        // radius 0.32 drawn after the loop.
        d.seg(0.5f + 0.28f * std::cos(a), 0.5f + 0.28f * std::sin(a), 0.5f + 0.44f * std::cos(a),
              0.5f + 0.44f * std::sin(a), 0.14f, c);
    }
    d.disc(0.5f, 0.5f, 0.32f, c);
    // The hole is a brown disc painted over the wheel, not an opening cut through it.
    d.disc(0.5f, 0.5f, 0.13f, d.c(0.38f, 0.26f, 0.16f));
}

using Draw = void (*)(const Pen&);
struct Entry {
    std::string_view name;
    Draw draw;
};

// Several names may share one function. The search compares whole names in this order and stops at
// the first match.
constexpr std::array kPictures = {
    Entry{"wheat", wheat},       Entry{"wood", wood},          Entry{"power", power},
    Entry{"badge-gold", gold},   Entry{"badge-silver", silver}, Entry{"badge-bronze", bronze},
    Entry{"rank1", gold},        Entry{"rank2", silver},        Entry{"rank3", bronze},
    Entry{"troops", sword},      Entry{"sword", sword},         Entry{"inventory", chest},
    Entry{"chest", chest},       Entry{"leaderboard", trophy},  Entry{"trophy", trophy},
    Entry{"empire", castle},     Entry{"castle", castle},       Entry{"map", map},
    Entry{"shop", shop},         Entry{"player", person},       Entry{"close", cross},
    Entry{"timer", clock_face},  Entry{"upgrade", hammer},      Entry{"star", star},
    Entry{"badge", dot},         Entry{"settings", gear},
};
// The array takes its size from the list, so adding or removing an entry means changing this count
// as well.
static_assert(kPictures.size() == 26);

}  // namespace

bool draw_picture(Painter& p, std::string_view name, const Rect& r, Color tint) {
    for (const Entry& e : kPictures) {
        if (e.name != name) continue;
        const float side = std::min(r.w, r.h);
        // Centres the square along the longer side: a 60 by 40 rect at 0, 0 gives a square of 40
        // at x 10, y 0.
        const Pen pen{p, {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side}, tint};
        e.draw(pen);
        return true;
    }
    return false;
}

}  // namespace drawing
