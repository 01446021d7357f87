#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "drawing/painter.h"
#include "support/fake_font.h"

namespace scenes_test {

// WCAG 2.2's relative luminance of an sRGB colour, and the contrast ratio of two.
inline double luminance(engine::Color c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
inline double contrast(engine::Color a, engine::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline engine::Color over(engine::Color under, engine::Color top, float alpha) {
    const float a = std::clamp(top.a * alpha, 0.0f, 1.0f);
    return {under.r * (1 - a) + top.r * a, under.g * (1 - a) + top.g * a, under.b * (1 - a) + top.b * a, 1};
}

// A back end that draws nothing: it keeps the shapes of the frame and, for every text, the
// colour the text is drawn in and the colour of what lies under the middle of it, composited from
// every shape drawn there before it (through their opacity and the clip). Its font is
// monospaced, as tests/drawing/recording_painter.h's.
class ContrastPainter final : public drawing::Painter {
public:
    struct Text {
        std::string line;
        engine::Color ink;     // as the text shows (its opacity over what is under it)
        engine::Color ground;  // what it is drawn on
        engine::Color colour;  // the text's own colour, opaque
        engine::Vec2 at;       // the middle of it, logical units
        int px = 0;
        bool bold = false;
        float alpha = 1;
        double ratio() const { return contrast(ink, ground); }
    };

    ContrastPainter(int w, int h) : w_(w), h_(h) {}
    std::vector<Text> texts;

    int output_width() const override { return w_; }
    int output_height() const override { return h_; }
    void fill_rect(const drawing::Rect& r, engine::Color c) override { add(r, c, false); }
    void fill_rounded(const drawing::Rect& r, float, engine::Color c) override { add(r, c, false); }
    void outline_rounded(const drawing::Rect&, float, float, engine::Color) override {}
    void fill_ellipse(const drawing::Rect& r, engine::Color c) override { add(r, c, true); }
    void fill_convex(std::span<const engine::Vec2> pts, engine::Color c) override {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (engine::Vec2 p : pts) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // A roof or a castle's outline covers about half its box: counted only when it is small.
        if ((x1 - x0) * (y1 - y0) < 4000) add({x0, y0, x1 - x0, y1 - y0}, c, true);
    }
    drawing::FontMetrics metrics(const drawing::Font& f) override { return testing_support::fake_metrics(f); }
    drawing::TextExtent measure(std::string_view line, const drawing::Font& f) override {
        return testing_support::fake_measure(line, f);
    }
    void draw_text(const drawing::TextBlock& b, const drawing::Rect& dst, float alpha) override {
        if (b.lines.empty() || alpha <= 0.002f) return;
        const drawing::Rect r = through(dst);
        const engine::Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
        if (clip_ && !inside(*clip_, c)) return;
        const engine::Color ground = ground_at(c);
        std::string line;
        for (const auto& l : b.lines) line += (line.empty() ? "" : " ") + l.text;
        texts.push_back({line, over(ground, b.color, alpha), ground, b.color, c, b.font.px, b.font.bold, alpha});
    }
    void clip(const drawing::Rect* r) override {
        if (r == nullptr) {
            clip_.reset();
        } else {
            clip_ = through(*r);
        }
    }

private:
    struct Fill {
        drawing::Rect r;
        engine::Color c;
        bool ellipse;
        std::optional<drawing::Rect> clip;
    };
    static bool inside(const drawing::Rect& r, engine::Vec2 p) {
        return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
    }
    drawing::Rect through(const drawing::Rect& r) const {
        const drawing::Affine& a = transform();
        const engine::Vec2 p = a.apply({r.x, r.y});
        return {p.x, p.y, r.w * a.s, r.h * a.s};
    }
    void add(const drawing::Rect& r, engine::Color c, bool ellipse) {
        if (c.a > 0.002f) fills_.push_back({through(r), c, ellipse, clip_});
    }
    engine::Color ground_at(engine::Vec2 p) const {
        engine::Color g = bars_;
        for (const Fill& f : fills_) {
            if (!inside(f.r, p) || (f.clip && !inside(*f.clip, p))) continue;
            if (f.ellipse) {
                const float dx = (p.x - f.r.x - f.r.w / 2) / (f.r.w / 2), dy = (p.y - f.r.y - f.r.h / 2) / (f.r.h / 2);
                if (dx * dx + dy * dy > 1) continue;
            }
            g = over(g, f.c, 1);
        }
        return g;
    }
    void start_frame(engine::Color b) override {
        bars_ = b;
        fills_.clear();
        texts.clear();
        clip_.reset();
    }

    int w_, h_;
    engine::Color bars_{};
    std::vector<Fill> fills_;
    std::optional<drawing::Rect> clip_;
};

}  // namespace scenes_test
