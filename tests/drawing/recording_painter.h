#pragma once

#include <string>
#include <vector>

#include "drawing/painter.h"
#include "support/fake_font.h"

namespace drawing_testing {

// A back end that draws nothing and writes down what it was asked to draw. Its font is
// monospaced: every character is half the size wide, a line is the size tall and lines sit
// four pixels further apart than that, so a test can tell that the layout used these metrics.
class RecordingPainter final : public drawing::Painter {
public:
    struct Op {
        std::string kind;  // "fill_rect", "fill_rounded", "text", ...
        drawing::Rect r;   // logical, through the transform
        engine::Color c;
        std::vector<std::string> lines;  // of a text
        float alpha = 1;
    };

    RecordingPainter(int w, int h) : w_(w), h_(h) {}

    std::vector<Op> ops;
    engine::Color bars;
    int frames = 0;

    int output_width() const override { return w_; }
    int output_height() const override { return h_; }
    void end_frame() override { ++frames; }

    void fill_rect(const drawing::Rect& r, engine::Color c) override { add("fill_rect", r, c); }
    void fill_rounded(const drawing::Rect& r, float, engine::Color c) override { add("fill_rounded", r, c); }
    void outline_rounded(const drawing::Rect& r, float, float, engine::Color c) override { add("outline", r, c); }
    void fill_ellipse(const drawing::Rect& r, engine::Color c) override { add("fill_ellipse", r, c); }
    void fill_convex(std::span<const engine::Vec2> pts, engine::Color c) override {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (engine::Vec2 p : pts) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        add("fill_convex", {x0, y0, x1 - x0, y1 - y0}, c);
    }

    drawing::FontMetrics metrics(const drawing::Font& f) override { return testing_support::fake_metrics(f); }
    drawing::TextExtent measure(std::string_view line, const drawing::Font& f) override {
        return testing_support::fake_measure(line, f);
    }
    void draw_text(const drawing::TextBlock& b, const drawing::Rect& dst, float alpha) override {
        Op& op = add("text", dst, b.color);
        for (const drawing::TextLine& l : b.lines) op.lines.push_back(l.text);
        op.alpha = alpha;
    }

    void clip(const drawing::Rect*) override {}

    // The first op of a kind and colour; nullptr when there is none.
    const Op* find(const std::string& kind, engine::Color c) const {
        for (const Op& op : ops) {
            if (op.kind == kind && op.c == c) return &op;
        }
        return nullptr;
    }
    const Op* find_text(const std::string& first_line) const {
        for (const Op& op : ops) {
            if (op.kind == "text" && !op.lines.empty() && op.lines.front() == first_line) return &op;
        }
        return nullptr;
    }

private:
    void start_frame(engine::Color b) override {
        bars = b;
        ops.clear();
    }
    Op& add(const char* kind, const drawing::Rect& r, engine::Color c) {
        const drawing::Affine& a = transform();
        const engine::Vec2 p = a.apply({r.x, r.y});
        ops.push_back({kind, {p.x, p.y, r.w * a.s, r.h * a.s}, c, {}, 1});
        return ops.back();
    }

    int w_, h_;
};

}  // namespace drawing_testing
