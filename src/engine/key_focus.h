#pragma once

#include <vector>

#include "engine/keys.h"
#include "engine/math.h"

namespace engine {

class GameObject;
class InputRouter;
struct ScreenRect;

// The keyboard's focus: one control a tap could reach (a screen button, slider, text field or a
// scroll view with more than it shows; a thing in the world with a collider), moved by Tab,
// Shift+Tab and the arrows in reading order, pressed by Enter and Space through the very handler a
// tap runs. The focus shows (a ring) from the first navigation key until the next pointer press.
// It never rests on a control something covers: a panel that opens takes it to its first control
// and gives it back when it closes.
class KeyFocus {
public:
    explicit KeyFocus(InputRouter& input) : input_(input) {}

    // The focused object; null when none.
    GameObject* focused() const { return focused_; }
    // True while the keyboard is in use and something holds the focus: drawing rings it.
    bool shown() const { return keyboard_ && focused_ != nullptr; }
    // Where the focused object is on the screen (UI units), as a tap would find it.
    bool box(ScreenRect& out) const;
    // Where any reachable object is on the screen (UI units), as box() finds the focused one.
    bool box_of(const GameObject& o, ScreenRect& out) const;
    // A press from outside the keys (the page's mirror of the controls for a screen reader): what
    // Enter does on the focused control, on `o` if a tap can reach it now. False when it cannot.
    bool press_control(GameObject& o);
    // The panels open and in sight, in the tree's order.
    void open_panels(std::vector<GameObject*>& out) const;

    // Every control and world object a tap can reach now, in reading order: the screen's controls
    // from the top row down, left to right in a row, with the world's objects (in the tree's
    // order) where the middle of the screen falls.
    std::vector<GameObject*> reachable() const;
    bool is_reachable(const GameObject& o) const;

    // --- the router's side
    void press(const KeyPress& k);
    void pointer_pressed();
    // Once a frame, at its end: follows panels opening and closing and what went away.
    void update();
    void forget_destroyed();

private:
    void focus(GameObject* o);
    void move_in_order(bool back);
    void move_towards(Vec2 direction);
    void activate(GameObject& o);
    bool adjust(GameObject& o, Key k);
    void scroll_page(bool up);
    void shortcut(char key);
    GameObject* first_in(const GameObject* panel) const;
    void take_new_fields();

    InputRouter& input_;
    GameObject* focused_ = nullptr;
    bool keyboard_ = false;
    // The panels open at the last update, and for those the keyboard opened over something, what
    // held the focus before.
    std::vector<GameObject*> open_;
    struct Return {
        GameObject* panel;
        GameObject* to;
    };
    std::vector<Return> returns_;
    std::vector<GameObject*> fields_shown_;
};

}  // namespace engine
