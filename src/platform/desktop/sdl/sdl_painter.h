#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drawing/painter.h"
#include "platform/desktop/sdl/text_textures.h"

namespace platform {

using drawing::Rect;
using drawing::Viewport;

// Flat shapes in logical units on an SDL renderer. Every shape is turned into horizontal pixel
// spans and sent as one SDL_RenderFillRects call: the software renderer fills and blends rects
// with its fast loops, where its triangle path allocates a surface for every blended triangle.
// Opaque shapes are written without blending. Off screen (a frame surface of ours, ARGB8888)
// the spans are written straight into the pixels, which saves SDL's per-rect overhead. Text is
// drawn from textures made by SDL_ttf, one per text block.
class SdlPainter final : public drawing::Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer, SDL_Surface* direct = nullptr);
    ~SdlPainter() override;

    SDL_Renderer* sdl() const { return renderer_; }
    TextTextures& text() { return text_; }

    int output_width() const override;
    int output_height() const override;
    void end_frame() override;

    void fill_rect(const Rect& r, engine::Color c) override;
    void fill_rounded(const Rect& r, float radius, engine::Color c) override;
    void outline_rounded(const Rect& r, float radius, float width, engine::Color c) override;
    void fill_ellipse(const Rect& r, engine::Color c) override;
    void fill_convex(std::span<const engine::Vec2> points, engine::Color c) override;

    drawing::FontMetrics metrics(const drawing::Font& font) override;
    drawing::TextExtent measure(std::string_view line, const drawing::Font& font) override;
    void draw_text(const drawing::TextBlock& block, const Rect& dst, float alpha) override;

    void clip(const Rect* r) override;
    void limit_to(const drawing::PixelRect* r) override;

private:
    struct PixelBox {
        float x0, y0, x1, y1;  // pixels, y down
    };
    void start_frame(engine::Color bars) override;
    PixelBox box_px(const Rect& r) const;
    // The pixel rows a shape from `top` to `bottom` covers, within the clip: [first, end).
    std::pair<int, int> rows(float top, float bottom) const;
    void span(int row, float xl, float xr);
    void send(engine::Color c);
    void write_direct(SDL_Color c);

    SDL_Renderer* renderer_;
    SDL_Surface* direct_;
    TextTextures text_;
    // Sets the clip: `c` within the limit, if any.
    void set_clip(const SDL_Rect& c);

    SDL_Rect clip_{};
    std::optional<SDL_Rect> limit_;  // what limit_to() keeps drawing inside
    bool clipped_away_ = false;     // the clip and the limit have nothing in common
    std::vector<SDL_Rect> rects_;
    std::vector<engine::Vec2> points_;
};

SDL_Color to_sdl(engine::Color c);

}  // namespace platform
