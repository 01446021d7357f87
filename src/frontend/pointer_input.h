#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "drawing/viewport.h"
#include "engine/keys.h"
#include "engine/math.h"

namespace engine {
class World;
}

namespace frontend {

// Turns a window's pointer, wheel, key and text events into the engine's one input routing,
// the same for every front end: the left mouse button is a finger that is not a touch (id 0),
// fingers are touches (ids from 1), positions in the window's own coordinates (y down) become
// logical UI units with y up through the letterbox, two fingers moving apart or together pinch.
// The mute switch in the corner is the front end's own and takes its presses before the game.
class PointerInput {
public:
    explicit PointerInput(engine::World& world) : world_(world) {}

    // The window's size in the coordinates its events use, and how many CSS pixels (see
    // engine/screen_shape.h) one of them is: the world's screen takes the window's shape from it.
    void set_window_size(float w, float h, float css_per_window_unit = 1);
    drawing::Viewport viewport() const;
    engine::Vec2 to_logical(float x, float y) const { return viewport().to_logical(x, y); }

    void mouse_down(float x, float y);
    void mouse_move(float x, float y);
    void mouse_up(float x, float y);
    bool mouse_held() const { return mouse_down_; }
    void wheel(float steps, float x, float y);

    // A finger by the platform's own id; a down for a finger already down is ignored.
    void finger_down(std::int64_t id, float x, float y);
    void finger_move(std::int64_t id, float x, float y);
    void finger_up(std::int64_t id, float x, float y);
    // A finger the platform took away (a cancelled touch): lifted where it was last.
    void finger_cancel(std::int64_t id);

    void text(std::string_view utf8);
    // The text the keyboard is composing now ("" when it stopped), shown in the focused field.
    void composition(std::string_view utf8);
    // The window is covered from `y` (its own coordinates, y down) to its bottom, as by a phone's
    // keyboard; a `y` below the window covers nothing. The world hears it in UI units.
    void cover_below(float y);
    void backspace();
    void enter();
    void escape();
    // Any other key of the game (frontend/keys.h).
    void key(const engine::KeyPress& k);

private:
    bool over_mute(engine::Vec2 at) const;
    std::optional<float> spread() const;

    engine::World& world_;
    drawing::Viewport view_;
    float window_w_ = 1280, window_h_ = 720;
    bool mouse_down_ = false;
    bool mute_pressed_by_mouse_ = false;
    struct Finger {
        int id;
        float x, y;  // window coordinates
        bool on_mute;
    };
    std::map<std::int64_t, Finger> fingers_;
    int next_finger_id_ = 1;
};

// Escape: clicks the close button of the topmost open panel (the last shown, open panel group in
// tree order with a descendant "CloseButton" that can be clicked). False when there is none.
bool close_top_panel(engine::World& world);

}  // namespace frontend
