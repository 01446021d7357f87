#pragma once

#include <string>
#include <vector>

#include "drawing/painter.h"

namespace engine {
class World;
}

namespace drawing {

// A back end that draws nothing and notes where the screen's texts and cards land, measuring
// text with another back end's font (the one the game draws with), so that texts shrunk to fit
// their rects are noted at the size they are drawn. The layout audit reads what it noted.
class LayoutProbe final : public Painter {
public:
    struct Text {
        std::string first_line;
        int lines = 0;
        float px = 0;   // the font's size as drawn, output pixels
        Rect box;       // logical, through the transform, cut to the clip
        bool clipped_away = false;
        std::size_t order = 0;  // among texts and fills, in drawing order
    };
    struct Fill {
        Rect box;
        float alpha = 0;
        std::size_t order = 0;
    };

    explicit LayoutProbe(Painter& fonts) : fonts_(fonts) {}

    std::vector<Text> texts;
    std::vector<Fill> fills;

    int output_width() const override { return fonts_.output_width(); }
    int output_height() const override { return fonts_.output_height(); }

    void fill_rect(const Rect& r, engine::Color c) override { fill(r, c); }
    void fill_rounded(const Rect& r, float, engine::Color c) override { fill(r, c); }
    void outline_rounded(const Rect&, float, float, engine::Color) override {}
    void fill_ellipse(const Rect& r, engine::Color c) override { fill(r, c); }
    void fill_convex(std::span<const engine::Vec2>, engine::Color) override {}

    FontMetrics metrics(const Font& font) override { return fonts_.metrics(font); }
    TextExtent measure(std::string_view line, const Font& font) override { return fonts_.measure(line, font); }
    void draw_text(const TextBlock& block, const Rect& dst, float alpha) override;
    void clip(const Rect* r) override;

private:
    void start_frame(engine::Color) override;
    void fill(const Rect& r, engine::Color c);
    Rect through(const Rect& r) const;

    Painter& fonts_;
    bool clipping_ = false;
    Rect clip_;
    std::size_t order_ = 0;
};

// Draws the world's canvases (and the front end's mute switch) through the probe, as the
// renderer would at rest.
void probe_screen(const engine::World& world, LayoutProbe& probe);

}  // namespace drawing
