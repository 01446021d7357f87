#pragma once

#include <SDL.h>

#include <map>

#include "engine/math.h"
#include "drawing/viewport.h"

namespace engine {
class World;
}

namespace platform {

using drawing::Viewport;

// Turns SDL's mouse, touch, wheel, gesture, keyboard and text events into the engine's input
// routing: the left mouse button is a finger that is not a touch (id 0), fingers are touches
// (ids from 1), positions become logical UI units with y up. The mute switch in the corner is
// the front end's own and takes its presses before the game sees them.
class InputMapper {
public:
    explicit InputMapper(engine::World& world) : world_(world) {}

    // The window's size in the coordinates SDL's events use.
    void set_window_size(int w, int h);
    const Viewport& viewport() const { return view_; }
    engine::Vec2 to_logical(float window_x, float window_y) const { return view_.to_logical(window_x, window_y); }

    // False when the event is not one of ours.
    bool handle(const SDL_Event& e);

    // Text input is on exactly while a text field has the focus (and the on-screen keyboard
    // shows where there is one).
    void sync_text_input();

private:
    void finger(const SDL_TouchFingerEvent& f, Uint32 type);
    void key(const SDL_KeyboardEvent& k);
    bool over_mute(engine::Vec2 at) const;

    engine::World& world_;
    Viewport view_;
    int window_w_ = 1280;
    int window_h_ = 720;
    bool mouse_down_ = false;
    bool mute_pressed_by_mouse_ = false;
    struct Finger {
        int id;
        float x, y;  // normalised 0..1, as SDL reports them
        bool on_mute;
    };
    std::map<SDL_FingerID, Finger> fingers_;
    int next_finger_id_ = 1;
};

// Escape: clicks the close button of the topmost open panel (the last shown, open panel group in
// tree order with a descendant "CloseButton" that can be clicked). False when there is none.
bool close_top_panel(engine::World& world);

}  // namespace platform
