#pragma once

#include "drawing/painter.h"
#include "drawing/picture_record.h"

namespace drawing {

// A painter that draws nothing: it notes each shape of a frame in a record (what it is, where in
// output pixels, its colour and the clip it is drawn under), and measures text with the painter
// it stands in for, so that the frame is laid out exactly as that painter would draw it.
class PictureRecorder final : public Painter {
public:
    // The kinds of shape noted, and where a noted shape keeps what it has: its kind, its box, its
    // colour, its clip, then what its kind adds (a rounded rect's or bar's radius; a text's
    // block id in two words, its alpha, and its block's size).
    enum Kind { kFrame, kRect, kRounded, kOutline, kEllipse, kConvex, kText, kBar };
    static constexpr std::size_t kBoxWord = 1, kColourWord = 5, kClipWord = 9, kExtraWord = 13;
    static constexpr std::size_t kTextIdWord = kExtraWord, kTextAlphaWord = kExtraWord + 2;

    PictureRecorder(Painter& output, PictureRecord& record) : output_(output), record_(record) {}

    int output_width() const override { return output_.output_width(); }
    int output_height() const override { return output_.output_height(); }

    void fill_rect(const Rect& r, engine::Color c) override;
    void fill_rounded(const Rect& r, float radius, engine::Color c) override;
    void fill_bar(const Rect& r, float radius, engine::Color c) override;
    void outline_rounded(const Rect& r, float radius, float width, engine::Color c) override;
    void fill_ellipse(const Rect& r, engine::Color c) override;
    void fill_convex(std::span<const engine::Vec2> points, engine::Color c) override;

    FontMetrics metrics(const Font& font) override { return output_.metrics(font); }
    TextExtent measure(std::string_view line, const Font& font) override { return output_.measure(line, font); }
    void draw_text(const TextBlock& block, const Rect& dst, float alpha) override;

    void clip(const Rect* r) override;

    // The output pixels a shape noted by a recorder can touch, within `output`.
    static PixelRect touches(std::span<const std::uint32_t> shape, const PixelRect& output);

private:
    struct Box {
        float x0, y0, x1, y1;  // output pixels, y down
    };
    struct PixelClip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // output pixels, y down
    };
    void start_frame(engine::Color bars) override;
    Box box(const Rect& r) const;
    PixelClip viewport_clip() const;
    // Starts the shape: its kind, box, colour and clip; the caller adds what else it has.
    void note(int kind, const Box& b, engine::Color c);

    Painter& output_;
    PictureRecord& record_;
    PixelClip clip_;
};

}  // namespace drawing
