#pragma once

#include <SDL.h>

#include <optional>

#include "drawing/viewport.h"
#include "engine/math.h"
#include "frontend/pointer_input.h"

namespace engine {
class World;
}

namespace platform {

using frontend::close_top_panel;

// The game's key for an SDL key press (frontend/keys.h); nothing for a key the game does not use
// (Backspace, Enter and Escape are mapped on their own).
std::optional<engine::KeyPress> key_of(const SDL_KeyboardEvent& e);

// Hands SDL's mouse, touch, wheel, keyboard and text events to the front ends' shared pointer
// input (frontend/pointer_input.h), which routes them into the engine.
class InputMapper {
public:
    explicit InputMapper(engine::World& world) : world_(world), input_(world) {}

    // The window's size in the coordinates SDL's events use, and the CSS pixels one of them is
    // at the display's scale (display_css_per_pixel): the world's screen takes its shape.
    void set_window_size(int w, int h, float css_per_pixel = 1);
    drawing::Viewport viewport() const { return input_.viewport(); }
    engine::Vec2 to_logical(float window_x, float window_y) const { return input_.to_logical(window_x, window_y); }

    // False when the event is not one of ours.
    bool handle(const SDL_Event& e);

    // Text input is on exactly while a text field has the focus (and the on-screen keyboard
    // shows where there is one).
    void sync_text_input();

private:
    engine::World& world_;
    frontend::PointerInput input_;
    int window_w_ = 1280;
    int window_h_ = 720;
};

}  // namespace platform
