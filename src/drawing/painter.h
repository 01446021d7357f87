#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/viewport.h"
#include "engine/math.h"
#include "engine/ui.h"

namespace drawing {

using Rect = engine::ScreenRect;  // logical units, bottom-left corner, y up

// A box of output pixels, [x0, x1) x [y0, y1), y down.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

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

// The game's one typeface (DejaVu Sans), regular or bold, at a size in output pixels.
struct Font {
    int px = 24;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// What the back end's font says about a size, in output pixels.
struct FontMetrics {
    int height = 0;     // of one line of text, top to bottom
    int ascent = 0;     // from a line's top to its baseline
    int line_skip = 0;  // from one line's top to the next one's
};

struct TextExtent {
    int w = 0;
    int h = 0;
    friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

// Lines of text placed in a box of output pixels (origin at the box's top left, y down), laid out
// by the drawing layer from the back end's own measurements. A back end draws each line with its
// top-left corner at (x, y) in the box, then the box stretched over the destination rect.
struct TextLine {
    std::string text;
    int x = 0;
    int y = 0;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

struct TextBlock {
    // Equal ids mean equal blocks for as long as the block lives, so a back end may keep what it
    // made of a block (a texture) under its id instead of comparing the lines.
    std::uint64_t id = 0;
    Font font;
    engine::Color color;  // opaque; the opacity is given when drawing
    std::vector<TextLine> lines;
    int w = 0;  // the box, output pixels
    int h = 0;
};

// What the drawing layer draws with. Coordinates are logical units (y up) through the current
// transform, then the viewport; a back end turns them into its own pixels. Colours carry their
// opacity (straight alpha, 0..1). Every call draws at once in call order over what is there.
class Painter {
public:
    virtual ~Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The output, in pixels, that the next frame covers.
    virtual int output_width() const = 0;
    virtual int output_height() const = 0;

    // A frame starts: the logical screen sits in `viewport`; what lies outside it (the letterbox
    // bars) is filled with `bars`. Drawing is clipped to the viewport until clip() says otherwise.
    void begin_frame(const Viewport& viewport, engine::Color bars) {
        viewport_ = viewport;
        transform_ = Affine{};
        start_frame(bars);
    }
    // The frame is drawn: a back end sends what it holds back and may forget what it made for
    // texts unused for a while.
    virtual void end_frame() {}

    const Viewport& viewport() const { return viewport_; }
    void set_transform(const Affine& a) { transform_ = a; }
    const Affine& transform() const { return transform_; }
    // Output pixels per logical unit under the current transform.
    float pixel_scale() const { return viewport_.scale * transform_.s; }
    // A logical point in output pixels (y down) under the current transform.
    engine::Vec2 to_px(engine::Vec2 p) const { return viewport_.to_pixels(transform_.apply(p)); }

    virtual void fill_rect(const Rect& r, engine::Color c) = 0;
    virtual void fill_rounded(const Rect& r, float radius, engine::Color c) = 0;
    // A progress bar's fill: a rounded rect whose end creeps as the bar fills. Drawn as one; a
    // record notes it apart, so that a creep too small to see need not bring a frame.
    virtual void fill_bar(const Rect& r, float radius, engine::Color c) { fill_rounded(r, radius, c); }
    // A ring `width` units wide along the inside of the rounded rect.
    virtual void outline_rounded(const Rect& r, float radius, float width, engine::Color c) = 0;
    virtual void fill_ellipse(const Rect& r, engine::Color c) = 0;
    // A convex outline (any winding).
    virtual void fill_convex(std::span<const engine::Vec2> points, engine::Color c) = 0;
    void fill_triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Color col);
    // A straight stroke, at least one output pixel wide.
    void line(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c);

    // Text, measured and drawn with the back end's own font.
    virtual FontMetrics metrics(const Font& font) = 0;
    // Output pixels that one line of text takes in `font`: its width, and its height, which is
    // the font's unless a glyph reaches above or below it. Wrapping measures a line with the
    // newline that ends it, as the back end's font measures a newline.
    virtual TextExtent measure(std::string_view line, const Font& font) = 0;
    // Draws the block's box stretched over `dst` (logical units, through the transform) at
    // `alpha`. A box drawn at its own size lands pixel for pixel.
    virtual void draw_text(const TextBlock& block, const Rect& dst, float alpha) = 0;

    // Limits drawing to a logical rect (through the current transform); nullptr: the viewport.
    virtual void clip(const Rect* r) = 0;
    // Keeps every later call, the bars included, inside a box of output pixels, whatever the
    // clip; nullptr lifts it. A back end that cannot may draw everything.
    virtual void limit_to(const PixelRect* /*r*/) {}

protected:
    Painter() = default;
    // The back end's part of begin_frame(), with viewport() already set.
    virtual void start_frame(engine::Color bars) = 0;

    Viewport viewport_;
    Affine transform_{};
};

}  // namespace drawing
