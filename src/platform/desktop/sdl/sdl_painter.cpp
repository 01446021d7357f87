/*
 * Draws the game's shapes and texts on an SDL renderer, or writes shapes straight into the pixels
 * of a surface when it is given one in a fitting format. A shape is converted to output pixels,
 * cut into one-row spans collected in rects_, and sent in one colour, which empties the list for
 * the next shape. Texts are copied as textures through the renderer even in direct mode, so queued
 * renderer work is flushed before pixels are written by hand. A limit has to be set before
 * start_frame, which applies it to the bars and to the first clip.
 */
#include "platform/desktop/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/saturate.h"
#include "platform/desktop/sdl/pixel_blend.h"

namespace platform {

using engine::Color;
using engine::Vec2;

namespace {

// Out-of-range values are clamped before scaling, so 1.2 gives 255 and -0.1 gives 0.
Uint8 channel(float v) { return engine::saturating_round<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); }

// Rows whose centres fall inside [top, bottom).
int first_row(float top) { return engine::saturating_cast<int>(std::ceil(top - 0.5f)); }
// The first row past the shape. An edge at 12.5 gives 12 both here and in first_row, so of two
// shapes meeting there the upper ends with row 11 and the lower starts with row 12: no gap and no
// row drawn twice.
int end_row(float bottom) { return engine::saturating_cast<int>(std::ceil(bottom - 0.5f)); }

}  // namespace

SDL_Color to_sdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SdlPainter::SdlPainter(SDL_Renderer* renderer, SDL_Surface* direct)
    : renderer_(renderer), direct_(direct), text_(renderer) {
    // 0xAARRGGBB words; a window's XRGB surface is the same without the alpha.
    if (direct_ != nullptr && direct_->format->format != SDL_PIXELFORMAT_ARGB8888 &&
        direct_->format->format != SDL_PIXELFORMAT_RGB888) {
        // Any other layout is drawn through the renderer's calls instead.
        direct_ = nullptr;
    }
    if (direct_ != nullptr) clip_ = {0, 0, direct_->w, direct_->h};
    rects_.reserve(1024);
}

SdlPainter::~SdlPainter() = default;

int SdlPainter::output_width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlPainter::output_height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlPainter::start_frame(Color bars_color) {
    SDL_RenderSetClipRect(renderer_, limit_ ? &*limit_ : nullptr);
    if (direct_ != nullptr) clip_ = {0, 0, direct_->w, direct_->h};
    // Only the bars are cleared: the ground covers the rest, and every pixel written twice costs
    // the software renderer memory bandwidth.
    const SDL_Color bars = to_sdl(bars_color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
    const int out_w = output_width(), out_h = output_height();
    const int vx = engine::saturating_round<int>(viewport_.offset_x), vy = engine::saturating_round<int>(viewport_.offset_y);
    const int vw = engine::saturating_round<int>(viewport_.width_px()), vh = engine::saturating_round<int>(viewport_.height_px());
    // Top, bottom, left and right bars. With a 1280x720 output and a 960x720 viewport at x 160,
    // the first two have no height and are skipped, and the others are 160 wide at x 0 and x 1120.
    const SDL_Rect edges[4] = {{0, 0, out_w, vy}, {0, vy + vh, out_w, out_h - vy - vh}, {0, vy, vx, vh},
                               {vx + vw, vy, out_w - vx - vw, vh}};
    for (const SDL_Rect& e : edges) {
        if (e.w > 0 && e.h > 0) SDL_RenderFillRect(renderer_, &e);
    }
    // SDL queues its fills; the bars have to be on the surface before direct writes begin.
    if (direct_ != nullptr) SDL_RenderFlush(renderer_);
    clip(nullptr);
}

void SdlPainter::end_frame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.end_frame();
}

std::pair<int, int> SdlPainter::rows(float top, float bottom) const {
    // Rows outside the clip would be dropped when written: a frame drawn again in part skips them.
    return {std::max(first_row(top), clip_.y), std::min(end_row(bottom), clip_.y + clip_.h)};
}

// The y axis turns over here: a rect's r.y + r.h is its upper edge and becomes the smaller pixel
// row, y0.
SdlPainter::PixelBox SdlPainter::box_px(const Rect& r) const {
    const Vec2 tl = to_px({r.x, r.y + r.h});
    const Vec2 br = to_px({r.x + r.w, r.y});
    return {tl.x, tl.y, br.x, br.y};
}

// Adds the pixels from xl up to but not including xr, both rounded. Only the last rect is tried
// for merging, so callers go down row by row; the straight middle of a rounded box thus becomes a
// single rect.
void SdlPainter::span(int row, float xl, float xr) {
    const int a = engine::saturating_round<int>(xl);
    const int b = engine::saturating_round<int>(xr);
    if (b <= a) return;
    // Rows of the same extent one under the other merge into one rect.
    if (!rects_.empty()) {
        SDL_Rect& last = rects_.back();
        if (last.x == a && last.w == b - a && last.y + last.h == row) {
            ++last.h;
            return;
        }
    }
    rects_.push_back({a, row, b - a, 1});
}

void SdlPainter::write_direct(SDL_Color c) {
    auto* base = static_cast<Uint8*>(direct_->pixels);
    const Uint32 opaque = (255u << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    const PixelBlend blend(c.r, c.g, c.b, c.a);
    for (const SDL_Rect& r0 : rects_) {
        SDL_Rect r;
        // The renderer's clip has no effect on writes made by hand, so it is applied here.
        if (SDL_IntersectRect(&r0, &clip_, &r) == SDL_FALSE) continue;
        for (int y = r.y; y < r.y + r.h; ++y) {
            // The pitch counts bytes and r.x counts pixels, hence the row is found on the byte
            // pointer before the cast.
            auto* px = reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * direct_->pitch) + r.x;
            if (c.a == 255) {
                std::fill_n(px, r.w, opaque);
                continue;
            }
            blend.over(px, r.w);
        }
    }
}

// Every way out leaves rects_ empty, also when nothing is drawn; leftovers would otherwise appear
// in the next shape's colour.
void SdlPainter::send(Color c) {
    if (rects_.empty()) return;
    if (clipped_away_) {
        rects_.clear();
        return;
    }
    const SDL_Color s = to_sdl(c);
    if (s.a != 0 && direct_ != nullptr) {
        write_direct(s);
    } else if (s.a != 0) {
        SDL_SetRenderDrawBlendMode(renderer_, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
        SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
    }
    rects_.clear();
}

void SdlPainter::fill_rect(const Rect& r, Color c) {
    if (r.w <= 0 || r.h <= 0 || to_sdl(c).a == 0) return;
    const PixelBox b = box_px(r);
    const auto [top, bottom] = rows(b.y0, b.y1);
    const int x0 = engine::saturating_round<int>(b.x0), x1 = engine::saturating_round<int>(b.x1);
    if (bottom <= top || x1 <= x0) return;
    rects_.push_back({x0, top, x1 - x0, bottom - top});
    send(c);
}

void SdlPainter::fill_rounded(const Rect& r, float radius, Color c) {
    if (r.w <= 0 || r.h <= 0 || to_sdl(c).a == 0) return;
    const PixelBox b = box_px(r);
    // Capped at half the shorter side, so the top and bottom corner bands cannot overlap.
    const float rad = std::clamp(radius * pixel_scale(), 0.0f, std::min(b.x1 - b.x0, b.y1 - b.y0) / 2);
    if (rad < 1) return fill_rect(r, c);
    const auto [top, bottom] = rows(b.y0, b.y1);
    for (int row = top; row < bottom; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float d = 0;
        if (y < b.y0 + rad) d = b.y0 + rad - y;
        if (y > b.y1 - rad) d = y - (b.y1 - rad);
        // How far the arc has moved in from the side at this row. With a radius of 10, the row
        // centre 0.5 below the top has d = 9.5 and an inset of about 6.9; at d = 0 the side is
        // straight.
        const float inset = d > 0 ? rad - std::sqrt(std::max(0.0f, rad * rad - d * d)) : 0;
        span(row, b.x0 + inset, b.x1 - inset);
    }
    send(c);
}

void SdlPainter::outline_rounded(const Rect& r, float radius, float width, Color c) {
    if (r.w <= 0 || r.h <= 0 || width <= 0 || to_sdl(c).a == 0) return;
    const PixelBox b = box_px(r);
    // A thin line stays at least one pixel wide at small scales.
    const float wpx = std::max(1.0f, width * pixel_scale());
    const float rad = std::clamp(radius * pixel_scale(), 0.0f, std::min(b.x1 - b.x0, b.y1 - b.y0) / 2);
    const PixelBox in{b.x0 + wpx, b.y0 + wpx, b.x1 - wpx, b.y1 - wpx};
    // The inner arc shares the outer one's centre, so the ring keeps its width round the corners;
    // where the line is wider than the radius, the inner corner is square.
    const float irad = std::max(0.0f, rad - wpx);
    auto inset = [](float y, float y0, float y1, float rr) {
        float d = 0;
        if (y < y0 + rr) d = y0 + rr - y;
        if (y > y1 - rr) d = y - (y1 - rr);
        return d > 0 ? rr - std::sqrt(std::max(0.0f, rr * rr - d * d)) : 0.0f;
    };
    const auto [top, bottom] = rows(b.y0, b.y1);
    for (int row = top; row < bottom; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float o = inset(y, b.y0, b.y1, rad);
        // Rows within the top or bottom line, and boxes too narrow to have an inside, are filled
        // from side to side.
        if (in.x1 <= in.x0 || y < in.y0 || y >= in.y1) {
            span(row, b.x0 + o, b.x1 - o);
            continue;
        }
        const float i = inset(y, in.y0, in.y1, irad);
        span(row, b.x0 + o, in.x0 + i);
        span(row, in.x1 - i, b.x1 - o);
    }
    send(c);
}

void SdlPainter::fill_ellipse(const Rect& r, Color c) {
    if (r.w <= 0 || r.h <= 0 || to_sdl(c).a == 0) return;
    const PixelBox b = box_px(r);
    const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    const float ax = (b.x1 - b.x0) / 2, ay = (b.y1 - b.y0) / 2;
    if (ay <= 0 || ax <= 0) return;
    const auto [top, bottom] = rows(b.y0, b.y1);
    for (int row = top; row < bottom; ++row) {
        // The row's distance from the centre as a fraction of the half height. At 0.6 the half
        // width is 0.8 of the full one, since sqrt(1 - 0.36) = 0.8.
        const float dy = (static_cast<float>(row) + 0.5f - cy) / ay;
        if (dy <= -1 || dy >= 1) continue;
        const float half = ax * std::sqrt(1 - dy * dy);
        span(row, cx - half, cx + half);
    }
    send(c);
}

// Fills each row from its leftmost to its rightmost edge crossing, which is right only for convex
// outlines. The points may run either way round.
void SdlPainter::fill_convex(std::span<const Vec2> points, Color c) {
    if (points.size() < 3 || to_sdl(c).a == 0) return;
    points_.clear();
    float y0 = 1e30f, y1 = -1e30f;
    for (Vec2 p : points) {
        points_.push_back(to_px(p));
        y0 = std::min(y0, points_.back().y);
        y1 = std::max(y1, points_.back().y);
    }
    const std::size_t n = points_.size();
    const auto [top, bottom] = rows(y0, y1);
    for (int row = top; row < bottom; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        // Starting with left beyond right means a row without crossings draws nothing.
        float xl = 1e30f, xr = -1e30f;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 p = points_[i], q = points_[(i + 1) % n];
            if ((y < p.y) == (y < q.y)) continue;  // the edge does not cross this row
            // The ends lie on different sides of the row, so the divisor is not zero; level edges
            // were skipped above.
            const float x = p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        if (xr > xl) span(row, xl, xr);
    }
    send(c);
}

drawing::FontMetrics SdlPainter::metrics(const drawing::Font& font) { return text_.metrics(font); }

drawing::TextExtent SdlPainter::measure(std::string_view line, const drawing::Font& font) { return text_.measure(line, font); }

void SdlPainter::draw_text(const drawing::TextBlock& block, const Rect& dst, float alpha) {
    if (alpha <= 0 || clipped_away_) return;
    const TextTexture* t = text_.get(block);
    if (t == nullptr || !t->texture) return;
    const PixelBox b = box_px(dst);
    SDL_Rect d{engine::saturating_round<int>(b.x0), engine::saturating_round<int>(b.y0),
               engine::saturating_round<int>(b.x1 - b.x0), engine::saturating_round<int>(b.y1 - b.y0)};
    // Text drawn at its own size is copied pixel for pixel, not resampled.
    if (std::abs(d.w - t->w) <= 1 && std::abs(d.h - t->h) <= 1) {
        d.w = t->w;
        d.h = t->h;
    }
    // The texture keeps the last alpha it was given, so it is set before every copy.
    SDL_SetTextureAlphaMod(t->texture.get(), engine::saturating_round<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255));
    SDL_RenderCopy(renderer_, t->texture.get(), nullptr, &d);
    // Our own writes to the pixels come after this copy.
    if (direct_ != nullptr) SDL_RenderFlush(renderer_);
}

void SdlPainter::clip(const Rect* r) {
    // No rect means the whole viewport, not the whole output: shapes stay off the bars.
    if (r == nullptr) {
        const SDL_Rect all{engine::saturating_round<int>(viewport_.offset_x), engine::saturating_round<int>(viewport_.offset_y),
                           engine::saturating_round<int>(viewport_.width_px()),
                           engine::saturating_round<int>(viewport_.height_px())};
        set_clip(all);
        return;
    }
    const PixelBox b = box_px(*r);
    const SDL_Rect c{engine::saturating_cast<int>(std::floor(b.x0)), engine::saturating_cast<int>(std::floor(b.y0)),
                     std::max(0, engine::saturating_cast<int>(std::ceil(b.x1 - b.x0))),
                     std::max(0, engine::saturating_cast<int>(std::ceil(b.y1 - b.y0)))};
    set_clip(c);
}

void SdlPainter::set_clip(const SDL_Rect& c) {
    SDL_Rect r = c;
    clipped_away_ = false;
    // With nothing left in common, the flag makes send and draw_text skip their work, and the clip
    // of no height makes rows return an empty range.
    if (limit_ && SDL_IntersectRect(&c, &*limit_, &r) == SDL_FALSE) {
        clipped_away_ = true;
        r = {limit_->x, limit_->y, 0, 0};
    }
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = r;
}

// Only stores the limit; the renderer's clip changes at the next start_frame or clip call. x1 and
// y1 lie just past the last pixel, so their differences are the size.
void SdlPainter::limit_to(const drawing::PixelRect* r) {
    if (r == nullptr) {
        limit_.reset();
    } else {
        limit_ = SDL_Rect{r->x0, r->y0, r->x1 - r->x0, r->y1 - r->y0};
    }
    clipped_away_ = false;
}

}  // namespace platform
