/*
 * Translates SDL mouse, touch, wheel and keyboard events into calls on the world's input router,
 * with positions converted from window to logical coordinates. A press that begins on the mute
 * button is kept from the router and toggles the sound only if it also ends there. Separately,
 * sync_text_input() brings SDL's text input in line with the router's focused field, and Escape
 * goes to close_top_panel(), which searches the object tree.
 */
#include "platform/sdl/input_mapper.h"

#include <cmath>

#include "engine/input.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "drawing/mute_button.h"

namespace platform {

void InputMapper::set_window_size(int w, int h) {
    // A zero or negative size becomes 1, so the viewport fit and the finger scaling work with
    // positive sizes.
    window_w_ = w > 0 ? w : 1;
    window_h_ = h > 0 ? h : 1;
    view_ = Viewport::fit(world_.screen_size(), window_w_, window_h_);
}

bool InputMapper::over_mute(engine::Vec2 at) const { return drawing::mute_button_rect(world_.screen_size()).contains(at); }

// True means the event was taken here, even if it changed nothing, as with text typed while no
// field has focus.
bool InputMapper::handle(const SDL_Event& e) {
    engine::InputRouter& in = world_.input();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse event; the finger events already cover it, so
            // taking both would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            const engine::Vec2 at = to_logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // A repeated down without an up between is swallowed, so the router gets one down
                // for each up.
                if (mouse_down_) return true;
                if (over_mute(at)) {
                    mute_pressed_by_mouse_ = true;
                    return true;
                }
                mouse_down_ = true;
                in.pointer_down(0, at, false);
            } else if (mute_pressed_by_mouse_) {
                // This release belongs to the mute button wherever it lands; sliding off before
                // letting go cancels the toggle.
                mute_pressed_by_mouse_ = false;
                if (over_mute(at)) drawing::toggle_muted(world_.store());
            } else if (mouse_down_) {
                mouse_down_ = false;
                in.pointer_up(0, at);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return false;
            in.pointer_move(0, to_logical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            float steps = e.wheel.preciseY;
            // A flipped wheel reports the opposite sign, so it is negated to give one direction on
            // either setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps != 0) in.wheel(steps, to_logical(static_cast<float>(mx), static_cast<float>(my)));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The reverse case: a touch that SDL made from the mouse, which the mouse cases
            // handle.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            finger(e.tfinger, e.type);
            return true;
        case SDL_MULTIGESTURE: {
            if (e.mgesture.numFingers != 2 || fingers_.size() != 2) return false;
            const Finger& a = fingers_.begin()->second;
            const Finger& b = std::next(fingers_.begin())->second;
            const float now = std::hypot(a.x - b.x, a.y - b.y);
            const float before = now - e.mgesture.dDist;
            // With now at 0.5 and dDist at 0.1, before is 0.4 and the factor is 1.25. The lower
            // bounds keep near-zero distances out of the ratio.
            if (before > 0.01f && now > 0.01f) in.pinch(now / before);
            return true;
        }
        case SDL_TEXTINPUT:
            if (in.focused_field() != nullptr) in.text_input(e.text.text);
            return true;
        case SDL_KEYDOWN: key(e.key); return true;
        default: return false;
    }
}

void InputMapper::finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    engine::InputRouter& in = world_.input();
    // SDL gives finger positions as fractions of the window, hence the scaling to pixels first.
    const engine::Vec2 at = to_logical(f.x * static_cast<float>(window_w_), f.y * static_cast<float>(window_h_));
    if (type == SDL_FINGERDOWN) {
        if (fingers_.count(f.fingerId) != 0) return;
        const bool mute = over_mute(at);
        const int id = next_finger_id_++;
        // Wraps to 1 and not 0, which is the mouse's pointer id.
        if (next_finger_id_ > 1'000'000) next_finger_id_ = 1;
        fingers_[f.fingerId] = {id, f.x, f.y, mute};
        if (!mute) in.pointer_down(id, at, true);
        return;
    }
    auto it = fingers_.find(f.fingerId);
    if (it == fingers_.end()) return;
    it->second.x = f.x;
    it->second.y = f.y;
    // A copy, because the entry is erased before its id and mute flag are last used.
    const Finger fg = it->second;
    if (type == SDL_FINGERMOTION) {
        if (!fg.on_mute) in.pointer_move(fg.id, at);
        return;
    }
    fingers_.erase(it);
    if (fg.on_mute) {
        if (over_mute(at)) drawing::toggle_muted(world_.store());
    } else {
        in.pointer_up(fg.id, at);
    }
}

void InputMapper::key(const SDL_KeyboardEvent& k) {
    engine::InputRouter& in = world_.input();
    switch (k.keysym.sym) {
        case SDLK_BACKSPACE: in.backspace(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: in.submit(); break;
        case SDLK_ESCAPE:
            // Key repeats are ignored, so holding Escape closes one panel and not a whole stack.
            if (k.repeat == 0) close_top_panel(world_);
            break;
        default: break;
    }
}

// Acts only when focus and SDL's state disagree, so calling it again without a change does
// nothing.
void InputMapper::sync_text_input() {
    engine::TextField* field = world_.input().focused_field();
    const bool on = SDL_IsTextInputActive() == SDL_TRUE;
    if (field != nullptr && !on) {
        const engine::ScreenRect r = engine::screen_rect(field->game_object());
        // Logical y grows upwards, so the top edge is y + h, while SDL wants the top left corner.
        const engine::Vec2 tl = view_.to_pixels({r.x, r.y + r.h});
        SDL_Rect where{engine::saturating_cast<int>(tl.x), engine::saturating_cast<int>(tl.y),
                       engine::saturating_cast<int>(r.w * view_.scale), engine::saturating_cast<int>(r.h * view_.scale)};
        SDL_SetTextInputRect(&where);
        SDL_StartTextInput();
    } else if (field == nullptr && on) {
        SDL_StopTextInput();
    }
}

namespace {

// Depth first through active children; a CloseButton without a Button component doesn't end the
// search. Null when none is found.
engine::Button* close_button_in(const engine::GameObject& o) {
    for (const engine::GameObject* c : o.children()) {
        if (!c->active_self()) continue;
        if (c->name() == "CloseButton") {
            if (auto* b = c->get<engine::Button>()) return b;
        }
        if (engine::Button* b = close_button_in(*c)) return b;
    }
    return nullptr;
}

// Each later match overwrites `last`, so the final open panel in tree order wins, and a nested one
// beats its parent. Open panels without a close button leave it as it was.
void panels_with_close(const engine::GameObject& o, engine::Button*& last) {
    if (!o.active_self()) return;
    if (const auto* g = o.get<engine::PanelGroup>(); g != nullptr && g->is_open()) {
        if (engine::Button* b = close_button_in(o)) last = b;
    }
    for (const engine::GameObject* c : o.children()) panels_with_close(*c, last);
}

}  // namespace

bool close_top_panel(engine::World& world) {
    engine::Button* last = nullptr;
    for (const engine::GameObject* root : world.roots()) {
        if (!root->destroyed()) panels_with_close(*root, last);
    }
    // A top panel whose close button cannot be pressed yet (a reward popup's first seconds) keeps
    // Escape from reaching the panel under it, as it would keep a finger from it.
    if (last == nullptr || !last->clickable()) return false;
    last->click();
    return true;
}

}  // namespace platform
