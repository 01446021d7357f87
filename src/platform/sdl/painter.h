#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"
#include "drawing/viewport.h"

namespace platform {

using drawing::Viewport;

using Rect = engine::ScreenRect;  // logical units, bottom-left corner, y up

// A uniform scale and a shift in logical units: what the tweens do to a subtree.
struct Affine {
    float s = 1;
    engine::Vec2 t{};
    engine::Vec2 apply(engine::Vec2 p) const { return {p.x * s + t.x, p.y * s + t.y}; }
    // This transform applied after `inner`.
    Affine after(const Affine& inner) const { return {s * inner.s, {inner.t.x * s + t.x, inner.t.y * s + t.y}}; }
    // Scaling by k around a logical point.
    static Affine scale_about(engine::Vec2 c, float k) { return {k, {c.x * (1 - k), c.y * (1 - k)}}; }
};

// Flat shapes in logical units on an SDL renderer. Every shape is turned into horizontal pixel
// spans and sent as one SDL_RenderFillRects call: the software renderer fills and blends rects
// with its fast loops, where its triangle path allocates a surface for every blended triangle.
// Opaque shapes are written without blending. Off screen (a frame surface of ours, ARGB8888)
// the spans are written straight into the pixels, which saves SDL's per-rect overhead.
class Painter {
public:
    Painter(SDL_Renderer* renderer, const Viewport& viewport, SDL_Surface* direct = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    const Viewport& viewport() const { return viewport_; }
    SDL_Renderer* sdl() const { return renderer_; }

    void set_transform(const Affine& a) { transform_ = a; }
    const Affine& transform() const { return transform_; }

    void fill_rect(const Rect& r, engine::Color c);
    void fill_rounded(const Rect& r, float radius, engine::Color c);
    void outline_rounded(const Rect& r, float radius, float width, engine::Color c);
    void fill_ellipse(const Rect& r, engine::Color c);
    void fill_triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color col);
    // A convex outline, filled as a fan.
    void fill_convex(std::span<const engine::Vec2> points, engine::Color c);
    void line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c);

    // A texture of tw x th pixels drawn into a logical rect.
    void draw_texture(SDL_Texture* tex, const Rect& dst, float alpha);

    // Limits drawing to a logical rect (through the current transform); nullptr: the viewport.
    void clip(const Rect* r);
    void flush();

    // Pixels per logical unit under the current transform.
    float pixel_scale() const { return viewport_.scale * transform_.s; }
    SDL_FPoint to_px(engine::Vec2 p) const {
        const engine::Vec2 q = viewport_.to_pixels(transform_.apply(p));
        return {q.x, q.y};
    }

private:
    struct PixelBox {
        float x0, y0, x1, y1;  // pixels, y down
    };
    PixelBox box_px(const Rect& r) const;
    void span(int row, float xl, float xr);
    void send(engine::Color c);
    void write_direct(SDL_Color c);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    Affine transform_{};
    SDL_Surface* direct_;
    SDL_Rect clip_{};
    std::vector<SDL_Rect> rects_;
    std::vector<SDL_FPoint> points_;
};

SDL_Color to_sdl(engine::Color c);
engine::Color with_alpha(engine::Color c, float a);
engine::Color shade(engine::Color c, float k);  // k < 1 darker, k > 1 lighter
engine::Color mix(engine::Color a, engine::Color b, float t);

}  // namespace platform
