#pragma once

#include <vector>

#include "drawing/painter.h"
#include "drawing/text_layout.h"
#include "drawing/tweens.h"
#include "engine/ui.h"

namespace engine {
class World;
}

namespace drawing {

// Draws a canvas subtree in tree order: images, buttons, sliders, text fields, progress bars and
// labels, each at its panel groups' opacity, with the running tweens applied.
class ScreenPainter {
public:
    ScreenPainter(Painter& p, TextLayouts& text, const Tweens& tweens, const engine::World& world)
        : p_(p), text_(text), tweens_(tweens), world_(world) {}

    void draw_canvas(const engine::GameObject& canvas);

    // Where an object sits, laid out in its parent's rect as the engine lays it out.
    static Rect layout(const engine::GameObject& o, const Rect& parent);

private:
    void node(const engine::GameObject& o, const Rect& parent, float alpha, const Affine& parent_affine, bool greyed);
    void image(const engine::Image& img, const Rect& r, float alpha, bool forced,
               bool greyed, const engine::Button* button);
    void plain_button(const Rect& r, float alpha, bool greyed);
    void label(const engine::Label& l, const Rect& r, float alpha, bool forced, bool greyed);
    void slider(const engine::Slider& s, const Rect& r, float alpha, bool greyed);
    void text_field(const engine::GameObject& o, const engine::TextField& f, const Rect& r, float alpha);
    void bar(const engine::ProgressBar& b, const Rect& r, float alpha);

    Painter& p_;
    TextLayouts& text_;
    const Tweens& tweens_;
    const engine::World& world_;
    std::vector<Rect> clips_;
};

}  // namespace drawing
