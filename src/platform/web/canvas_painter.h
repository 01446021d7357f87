#pragma once

#include <map>

#include "drawing/painter.h"

namespace platform::web {

// The drawing layer's painter on the page's 2D canvas, in the canvas's own pixels (the page sizes
// the canvas at the device pixel ratio, so text and shapes stay crisp on a phone). Text is
// measured and drawn by the browser with the page's font (DejaVu Sans, then the system's fonts
// for scripts it lacks).
class CanvasPainter final : public drawing::Painter {
public:
    void set_output(int w, int h) {
        width_ = w;
        height_ = h;
    }
    int output_width() const override { return width_; }
    int output_height() const override { return height_; }

    void fill_rect(const drawing::Rect& r, engine::Color c) override;
    void fill_rounded(const drawing::Rect& r, float radius, engine::Color c) override;
    void outline_rounded(const drawing::Rect& r, float radius, float width, engine::Color c) override;
    void fill_ellipse(const drawing::Rect& r, engine::Color c) override;
    void fill_convex(std::span<const engine::Vec2> points, engine::Color c) override;

    drawing::FontMetrics metrics(const drawing::Font& font) override;
    drawing::TextExtent measure(std::string_view line, const drawing::Font& font) override;
    void draw_text(const drawing::TextBlock& block, const drawing::Rect& dst, float alpha) override;

    void clip(const drawing::Rect* r) override;
    void limit_to(const drawing::PixelRect* r) override;
    void end_frame() override;

private:
    void start_frame(engine::Color bars) override;
    // A logical rect through the transform, as canvas pixels: left, top, width, height.
    struct PxRect {
        float x, y, w, h;
    };
    PxRect to_px_rect(const drawing::Rect& r) const;

    int width_ = 1280;
    int height_ = 720;
    std::map<std::pair<int, bool>, drawing::FontMetrics> metrics_;
};

}  // namespace platform::web
