#pragma once

#include <cstdint>
#include <vector>

#include "drawing/painter.h"
#include "drawing/picture_change.h"
#include "drawing/picture_record.h"
#include "drawing/text_layout.h"
#include "drawing/tweens.h"
#include "drawing/viewport.h"
#include "engine/screen_shape.h"

namespace engine {
class World;
class Camera;
class GameObject;
}  // namespace engine

namespace drawing {

class Painter;

using engine::kLabelsFullSizeAt;
using engine::kLabelsFullSizeUpTo;
// The factor on a world label's font size in this camera's view of a screen of this size.
float world_label_scale(const engine::Camera& cam, engine::Vec2 screen);

// Draws a world through a painter: the window's, the off-screen one, the page's. The logical
// screen is scaled to the painter's output and letterboxed. Reads the world, never changes it.
class Renderer {
public:
    // Draws the whole frame.
    void draw(const engine::World& world, Painter& p);
    // Draws the frame only when it would differ from the one this call drew last through `p`;
    // false when nothing was drawn (what `p` shows is still right). With `damaged`, only the
    // parts that differ are drawn again, and `damaged` receives them (the whole output when the
    // frame was drawn whole): only those need showing. Without it a changed frame is drawn whole.
    bool draw_changes(const engine::World& world, Painter& p, std::vector<PixelRect>* damaged = nullptr);
    // The same in two halves, for a loop that draws only what can be seen to change: look()
    // records the frame without drawing it and says how it differs from the one drawn last
    // (motion when nothing was drawn yet; `step` as compare_pictures takes it); then show()
    // draws that frame as draw_changes does, or with `draw` false ends it undrawn, the picture
    // shown staying what it was (an output that lost its picture is drawn all the same). The
    // world must not change in between.
    PictureChange look(const engine::World& world, Painter& p, float step = 1);
    bool show(const engine::World& world, Painter& p, std::vector<PixelRect>* damaged, bool draw = true);
    // The output lost its pixels (a new surface, a window uncovered): the next frame is drawn.
    void forget_picture() { shown_valid_ = false; }

    TextLayouts& text() { return text_; }
    const Viewport& viewport() const { return viewport_; }

private:
    void paint(const engine::World& world, Painter& p);
    void end_frame(Painter& p);
    void scan(const engine::World& world);
    void find_drawn(const engine::GameObject& o, bool screen);
    void draw_world(Painter& p, const engine::World& world, const engine::Camera& cam);
    void draw_flights(Painter& p, const engine::World& world, const engine::Camera* cam);

    TextLayouts text_;
    Tweens tweens_;
    Viewport viewport_;

    // What this frame draws, gathered in one pass over the objects.
    struct SpriteItem {
        int layer;
        const engine::GameObject* object;
    };
    std::vector<SpriteItem> sprites_;
    std::vector<const engine::GameObject*> world_labels_;
    std::vector<const engine::GameObject*> world_bars_;
    std::vector<const engine::GameObject*> effects_;
    // Every object of the tree that may give the lists above, shown or not, in creation order,
    // as found in the world's structure `found_in_`.
    struct Found {
        std::vector<const engine::GameObject*> sprites, labels, bars, effects;
    };
    Found found_;
    std::uint64_t found_in_ = 0;

    PictureRecord shown_, next_;  // the frame draw_changes drew last, and this one
    bool shown_valid_ = false;
    bool looked_ = false;  // next_ holds this frame's record
};

}  // namespace drawing
