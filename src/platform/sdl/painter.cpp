/*
 * Turns flat shapes in logical units into coloured triangles that gather in one vertex list and
 * one index list, and sends them to SDL in a single geometry call. Points pass through to_px as
 * they are stored, so a shape keeps the transform that was set when it was added. Texture copies
 * and clip changes go to SDL directly, so they flush the pending triangles first to keep the
 * drawing order. The destructor flushes what is left, so a Painter has to be gone, or flushed,
 * before the frame is presented.
 */
#include "platform/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

SDL_Color to_sdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Multiplies the alpha already there instead of replacing it: 0.5 faded by 0.5 gives 0.25.
Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// Up to 1, k scales the colour towards black; above 1, the excess moves it towards white. With k =
// 1.25 a component of 0.4 becomes 0.4 + 0.6 * 0.25 = 0.55, and from k = 2 on the result is white.
// Alpha stays as it was.
Color shade(Color c, float k) {
    if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
    const float t = std::min(1.0f, k - 1);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Geometry without a texture uses the renderer's draw blend mode; without this setting,
// translucent shapes would overwrite what lies under them.
Painter::Painter(SDL_Renderer* renderer, const Viewport& viewport) : renderer_(renderer), viewport_(viewport) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    vertices_.reserve(4096);
    indices_.reserve(8192);
}

Painter::~Painter() { flush(); }

// Indices count from the start of the vertex list, so both lists are emptied together; clear()
// keeps their capacity for the next batch.
void Painter::flush() {
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

// Joins a hub vertex to each edge of the closed outline. The outline must be visible from the hub
// all round, or triangles would overlap and a translucent colour would blend twice.
void Painter::fan(std::span<const Vec2> points, Vec2 centre, SDL_Color c) {
    if (points.size() < 3 || c.a == 0) return;
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({to_px(centre), c, {0, 0}});
    for (Vec2 p : points) vertices_.push_back({to_px(p), c, {0, 0}});
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + 1 + i);
        // The modulo closes the ring: with four points the last triangle is hub, point 4, point 1.
        indices_.push_back(base + 1 + (i + 1) % n);
    }
}

void Painter::fill_rect(const Rect& r, Color c) {
    const SDL_Color col = to_sdl(c);
    if (col.a == 0 || r.w <= 0 || r.h <= 0) return;
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({to_px({r.x, r.y}), col, {0, 0}});
    vertices_.push_back({to_px({r.x + r.w, r.y}), col, {0, 0}});
    vertices_.push_back({to_px({r.x + r.w, r.y + r.h}), col, {0, 0}});
    vertices_.push_back({to_px({r.x, r.y + r.h}), col, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// Walks the corners from bottom right through top right and top left to bottom left, writing seg +
// 1 points for each. The segment count follows the radius in pixels: 20 pixels give 8 segments and
// 36 points.
void Painter::perimeter_rounded(const Rect& r, float radius, std::vector<Vec2>& out) const {
    out.clear();
    // A radius above half the shorter side would make the corner arcs cross.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    const float rpx = radius * pixel_scale();
    const int seg = std::clamp(static_cast<int>(rpx / 2.5f), 2, 10);
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int k = 0; k < 4; ++k) {
        const float a0 = -kPi / 2 + k * kPi / 2;
        for (int i = 0; i <= seg; ++i) {
            const float a = a0 + (kPi / 2) * static_cast<float>(i) / static_cast<float>(seg);
            out.push_back({centres[k].x + radius * std::cos(a), centres[k].y + radius * std::sin(a)});
        }
    }
}

void Painter::fill_rounded(const Rect& r, float radius, Color c) {
    if (r.w <= 0 || r.h <= 0) return;
    // A corner smaller than a pixel would not show, so four vertices do.
    if (radius * pixel_scale() < 1) return fill_rect(r, c);
    perimeter_rounded(r, radius, scratch_);
    fan(scratch_, r.center(), to_sdl(c));
}

// The ring lies wholly inside r; when the width leaves no hole, the shape is filled instead.
void Painter::outline_rounded(const Rect& r, float radius, float width, Color c) {
    const SDL_Color col = to_sdl(c);
    if (col.a == 0 || r.w <= 0 || r.h <= 0 || width <= 0) return;
    perimeter_rounded(r, radius, scratch_);
    const Rect inner{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
    if (inner.w <= 0 || inner.h <= 0) return fill_rounded(r, radius, c);
    perimeter_rounded(inner, std::max(0.0f, radius - width), scratch2_);
    // The two outlines are joined point by point, so their counts must match. At scale 1, radius
    // 20 and width 4 give 36 outer points but 28 inner ones, and the outer outline is then shrunk
    // about the centre.
    if (scratch2_.size() != scratch_.size()) {
        // The inner corners got fewer segments; sample them the same way as the outer ones.
        scratch2_.clear();
        const float cx = r.center().x, cy = r.center().y;
        const float kx = inner.w / r.w, ky = inner.h / r.h;
        for (Vec2 p : scratch_) scratch2_.push_back({cx + (p.x - cx) * kx, cy + (p.y - cy) * ky});
    }
    const int base = static_cast<int>(vertices_.size());
    const int n = static_cast<int>(scratch_.size());
    for (int i = 0; i < n; ++i) {
        vertices_.push_back({to_px(scratch_[i]), col, {0, 0}});
        vertices_.push_back({to_px(scratch2_[i]), col, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        // Outer points sit at even offsets and their inner partners right after them, so a and b
        // start neighbouring pairs that span one quad.
        const int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        for (int k : {a, a + 1, b, b, a + 1, b + 1}) indices_.push_back(k);
    }
}

void Painter::fill_ellipse(const Rect& r, Color c) {
    if (r.w <= 0 || r.h <= 0) return;
    const float rpx = std::max(r.w, r.h) * pixel_scale() / 2;
    // The longer half axis sets the detail: 30 pixels give 20 segments.
    const int seg = std::clamp(static_cast<int>(rpx / 1.5f), 10, 64);
    scratch_.clear();
    const Vec2 m = r.center();
    for (int i = 0; i < seg; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(seg);
        scratch_.push_back({m.x + r.w / 2 * std::cos(a), m.y + r.h / 2 * std::sin(a)});
    }
    fan(scratch_, m, to_sdl(c));
}

void Painter::fill_triangle(Vec2 a, Vec2 b, Vec2 c, Color col) {
    const SDL_Color s = to_sdl(col);
    if (s.a == 0) return;
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({to_px(a), s, {0, 0}});
    vertices_.push_back({to_px(b), s, {0, 0}});
    vertices_.push_back({to_px(c), s, {0, 0}});
    for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void Painter::fill_convex(std::span<const Vec2> points, Color c) {
    if (points.size() < 3) return;
    // The mean of the corners lies inside any convex outline, which makes it a valid hub for the
    // fan.
    Vec2 m{};
    for (Vec2 p : points) m = m + p;
    m = m * (1.0f / static_cast<float>(points.size()));
    fan(points, m, to_sdl(c));
}

void Painter::line(Vec2 a, Vec2 b, float width, Color c) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::hypot(dx, dy);
    if (len <= 0) return;
    // Half the width, at right angles to the line: from (0,0) to (10,0) with width 2, n is (0,1).
    // The ends are cut square at a and b.
    const Vec2 n{-dy / len * width / 2, dx / len * width / 2};
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    fill_convex(quad, c);
}

void Painter::draw_texture(SDL_Texture* tex, const Rect& dst, float alpha) {
    if (tex == nullptr || alpha <= 0) return;
    flush();
    // Logical y points up and pixel y down, so the top left pixel corner comes from y + h.
    const SDL_FPoint tl = to_px({dst.x, dst.y + dst.h});
    const SDL_FPoint br = to_px({dst.x + dst.w, dst.y});
    const SDL_FRect d{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    // The alpha stays set on the texture, so it is written for each draw, even at full opacity.
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
    SDL_RenderCopyF(renderer_, tex, nullptr, &d);
}

void Painter::clip(const Rect* r) {
    flush();
    // No rect means the whole viewport, not an unlimited clip, which keeps shapes off the
    // letterbox bars.
    if (r == nullptr) {
        const SDL_Rect all{static_cast<int>(viewport_.offset_x), static_cast<int>(viewport_.offset_y),
                           static_cast<int>(std::lround(viewport_.width_px())),
                           static_cast<int>(std::lround(viewport_.height_px()))};
        SDL_RenderSetClipRect(renderer_, &all);
        return;
    }
    const SDL_FPoint tl = to_px({r->x, r->y + r->h});
    const SDL_FPoint br = to_px({r->x + r->w, r->y});
    const SDL_Rect c{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                     std::max(0, static_cast<int>(std::ceil(br.x - tl.x))),
                     std::max(0, static_cast<int>(std::ceil(br.y - tl.y)))};
    SDL_RenderSetClipRect(renderer_, &c);
}

}  // namespace platform
