/*
 * Carries window events to the world's input, after converting positions to logical units. A press
 * is first tested against the mute button: one that starts there is remembered by a flag and kept
 * from the game until its release, and other presses go on as pointer calls. Fingers live in a map
 * from the platform's id to the engine's id and last position, which also feeds the pinch. Keys go
 * through press_key, which calls back into close_top_panel here for Escape.
 */
#include "frontend/pointer_input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "drawing/mute_button.h"
#include "frontend/keys.h"
#include "engine/screen_shape.h"

namespace frontend {

void PointerInput::set_window_size(float w, float h, float css_per_window_unit) {
    // A scale of zero or less counts as 1. The world takes its shape first, since the viewport
    // below is fitted to the resulting screen size.
    const float k = css_per_window_unit > 0 ? css_per_window_unit : 1;
    engine::apply_shape(world_, std::max(w, 1.0f) * k, std::max(h, 1.0f) * k);
    window_w_ = w;
    window_h_ = h;
    view_ = drawing::Viewport::fit(world_.screen_size(), static_cast<int>(w > 1 ? w : 1), static_cast<int>(h > 1 ? h : 1));
}

drawing::Viewport PointerInput::viewport() const {
    // The world's screen may have changed since the window did (the player's text size).
    const engine::Vec2 s = world_.screen_size();
    // The cached view holds only while the logical size matches; otherwise a fresh one is fitted
    // for this call and not stored, the method being const.
    if (s.x != view_.logical.x || s.y != view_.logical.y) {
        return drawing::Viewport::fit(s, static_cast<int>(window_w_ > 1 ? window_w_ : 1),
                                      static_cast<int>(window_h_ > 1 ? window_h_ : 1));
    }
    return view_;
}

bool PointerInput::over_mute(engine::Vec2 at) const {
    // The drawn button is grown to the smallest hit size, so a press slightly outside it can still
    // count.
    return engine::grown_to(drawing::mute_button_rect(world_.screen_size()), world_.min_hit_size()).contains(at);
}

void PointerInput::mouse_down(float x, float y) {
    // A further press before the release is ignored, so each pointer_down for id 0 is paired with
    // one pointer_up.
    if (mouse_down_ || mute_pressed_by_mouse_) return;
    const engine::Vec2 at = to_logical(x, y);
    if (over_mute(at)) {
        mute_pressed_by_mouse_ = true;
        return;
    }
    mouse_down_ = true;
    world_.input().pointer_down(0, at, false);
}

void PointerInput::mouse_move(float x, float y) {
    if (mouse_down_) world_.input().pointer_move(0, to_logical(x, y));
}

void PointerInput::mouse_up(float x, float y) {
    const engine::Vec2 at = to_logical(x, y);
    if (mute_pressed_by_mouse_) {
        mute_pressed_by_mouse_ = false;
        // Toggles only if the release is on the button too; sliding off before letting go cancels
        // the press.
        if (over_mute(at)) drawing::toggle_muted(world_.store());
    } else if (mouse_down_) {
        mouse_down_ = false;
        world_.input().pointer_up(0, at);
    }
}

void PointerInput::wheel(float steps, float x, float y) {
    if (steps != 0) world_.input().wheel(steps, to_logical(x, y));
}

std::optional<float> PointerInput::spread() const {
    // Exactly two fingers make a pinch; a third stops it until one lifts.
    if (fingers_.size() != 2) return std::nullopt;
    const Finger& a = fingers_.begin()->second;
    const Finger& b = std::next(fingers_.begin())->second;
    return std::hypot(a.x - b.x, a.y - b.y);
}

void PointerInput::finger_down(std::int64_t id, float x, float y) {
    if (fingers_.count(id) != 0) return;
    const engine::Vec2 at = to_logical(x, y);
    const bool mute = over_mute(at);
    const int engine_id = next_finger_id_++;
    // Ids run from 1 to 1,000,000 and then start again at 1, skipping 0, which is the mouse.
    if (next_finger_id_ > 1'000'000) next_finger_id_ = 1;
    fingers_[id] = {engine_id, x, y, mute};
    if (!mute) world_.input().pointer_down(engine_id, at, true);
}

void PointerInput::finger_move(std::int64_t id, float x, float y) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    // Measured before the new position is stored, as the pinch needs the distance on both sides of
    // this move.
    const std::optional<float> before = spread();
    it->second.x = x;
    it->second.y = y;
    if (!it->second.on_mute) world_.input().pointer_move(it->second.id, to_logical(x, y));
    // Ignored below a few pixels apart, where the ratio would be noise.
    const float least = 4.0f;
    if (const std::optional<float> now = spread(); before && now && *before > least && *now > least) {
        // Fingers going from 100 to 120 apart give a factor of 1.2.
        world_.input().pinch(*now / *before);
    }
}

void PointerInput::finger_up(std::int64_t id, float x, float y) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    // Copied because erasing the entry invalidates the iterator.
    const Finger fg = it->second;
    fingers_.erase(it);
    const engine::Vec2 at = to_logical(x, y);
    if (fg.on_mute) {
        if (over_mute(at)) drawing::toggle_muted(world_.store());
    } else {
        world_.input().pointer_up(fg.id, at);
    }
}

void PointerInput::finger_cancel(std::int64_t id) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    if (it->second.on_mute) {
        // Dropped without finger_up, which would toggle the sound if the finger was still on the
        // button.
        fingers_.erase(it);
        return;
    }
    finger_up(id, it->second.x, it->second.y);
}

void PointerInput::text(std::string_view utf8) {
    // Empty text is dropped here, while an empty composition below is passed on, since it means
    // composing has stopped.
    if (world_.input().focused_field() != nullptr && !utf8.empty()) world_.input().text_input(std::string(utf8));
}

void PointerInput::composition(std::string_view utf8) {
    if (world_.input().focused_field() != nullptr) world_.input().composition(std::string(utf8));
}

void PointerInput::cover_below(float y) {
    const float units = view_.to_logical(0, y).y;
    // A height that is not finite counts as nothing covered.
    world_.set_obscured_bottom(std::isfinite(units) ? units : 0);
}

void PointerInput::backspace() { world_.input().backspace(); }
void PointerInput::enter() { key({engine::Key::enter}); }
void PointerInput::escape() { key({engine::Key::escape}); }
void PointerInput::key(const engine::KeyPress& k) { press_key(world_, k); }

namespace {

// Searches depth first in child order and skips inactive subtrees. A "CloseButton" object without
// a Button component does not end the search; its children are looked through as well.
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

void panels_with_close(const engine::GameObject& o, engine::Button*& last) {
    if (!o.active_self()) return;
    if (const auto* g = o.get<engine::PanelGroup>(); g != nullptr && g->is_open()) {
        // Later finds replace earlier ones, and a panel is visited before its children, so an open
        // panel nested in another wins. A panel without a close button leaves the previous find
        // standing.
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

}  // namespace frontend
