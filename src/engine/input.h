#pragma once

#include <string>
#include <vector>

#include "engine/key_focus.h"
#include "engine/keys.h"
#include "engine/math.h"

namespace engine {

class World;
class GameObject;
class Camera;
class TouchCameraController;
class TextField;
class Slider;
class ScrollView;

// Routes pointer, wheel and text input to the screen controls and the world, the same way for a
// real finger, the mouse and a scenario script. Events are queued and handled in the frame's
// input phase.
//
// A press on a screen control belongs to that control (a click on release, a slider drag, a text
// field's focus). A press elsewhere belongs to the world: past the drag threshold it becomes a
// camera drag (the controllers' drag flag goes up and stays up until the next press), and on its
// release the topmost collider under the pointer gets its tap hooks.
class InputRouter {
public:
    explicit InputRouter(World& world) : world_(&world) {}

    // --- queued by the front end or the script runner (screen points in UI units, y up)
    void pointer_down(int id, Vec2 at, bool touch);
    void pointer_move(int id, Vec2 at);
    void pointer_up(int id, Vec2 at);
    void wheel(float steps, Vec2 at);
    void pinch(float factor);
    void text_input(std::string utf8);
    // The keyboard's text being composed, in place of what it composed before ("" when it ended).
    void composition(std::string utf8);
    void backspace();
    void submit();
    // A key: Enter submits a focused text field; the others go to the keyboard's focus.
    void key(KeyPress k);

    // --- asked by game code
    // Touches on the screen (the mouse is not a touch); a touch released in this frame still counts.
    int touch_count() const;
    // Whether the first touch is over a screen control that catches touches.
    bool first_touch_over_screen_control() const;
    GameObject* screen_control_at(Vec2 at) const;
    GameObject* world_collider_at(Vec2 at) const;
    Camera* active_camera() const;
    TextField* focused_field() const { return focused_; }
    // The screen button held down by the press that began on it, while the press is still over
    // it (its release would click it); null otherwise. Drawing shows it pressed.
    GameObject* pressed_button() const;
    void focus_field(TextField* field);
    KeyFocus& focus() { return focus_; }
    const KeyFocus& focus() const { return focus_; }
    World& world() const { return *world_; }
    // What a tap's release on a world object runs: the tap hooks of its components.
    void tap_world(GameObject& hit);
    // Zoom the active camera as the wheel does outside a list (positive: in).
    void zoom_steps(float steps);
    // Move the active camera's view as a drag of this many screen units would.
    void pan_cameras(Vec2 screen_delta);

    float drag_threshold = 10;  // UI units a press must travel to become a drag

    // --- the world's side
    void process();
    // After the frame's steps and calls: the focus follows what they showed, hid or let be
    // pressed (a popup's button after its wait), so the frame drawn rings what the next key
    // presses. Once a frame, after the input went in.
    void follow_focus();
    void forget_destroyed();

private:
    enum class Type { down, move, up, wheel, pinch, text, compose, backspace, submit, key };
    struct Event {
        Type type;
        int id = 0;
        Vec2 at{};
        bool touch = false;
        float amount = 0;
        std::string text;
        KeyPress key{};
    };
    struct Pointer {
        int id;
        bool touch;
        bool released = false;
        Vec2 down_at;
        Vec2 at;
        GameObject* control = nullptr;  // the screen control the press began on
        bool primary = false;
    };

    void handle(const Event& e);
    void on_down(const Event& e);
    void on_move(const Event& e);
    bool scroll_by_wheel(Vec2 at, float steps);
    void on_up(const Event& e);
    void set_drag_flags(bool on);
    void slide(Slider& s, GameObject& o, Vec2 at);
    Pointer* pointer(int id);

    World* world_;
    std::vector<Event> queue_;
    std::vector<Pointer> pointers_;
    bool dragging_ = false;
    TextField* focused_ = nullptr;
    KeyFocus focus_{*this};
};

}  // namespace engine
