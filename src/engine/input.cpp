#include "engine/input.h"

#include <algorithm>
#include <cmath>

#include "engine/characters.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace engine {

void InputRouter::pointer_down(int id, Vec2 at, bool touch) { queue_.push_back({Type::down, id, at, touch}); }
void InputRouter::pointer_move(int id, Vec2 at) { queue_.push_back({Type::move, id, at}); }
void InputRouter::pointer_up(int id, Vec2 at) { queue_.push_back({Type::up, id, at}); }
void InputRouter::wheel(float steps, Vec2 at) { queue_.push_back({Type::wheel, 0, at, false, steps}); }
void InputRouter::pinch(float factor) { queue_.push_back({Type::pinch, 0, {}, true, factor}); }

void InputRouter::composition(std::string utf8) {
    Event e{Type::compose};
    e.text = std::move(utf8);
    queue_.push_back(std::move(e));
}

void InputRouter::text_input(std::string utf8) {
    Event e{Type::text};
    e.text = std::move(utf8);
    queue_.push_back(std::move(e));
}
void InputRouter::backspace() { queue_.push_back({Type::backspace}); }
void InputRouter::submit() { queue_.push_back({Type::submit}); }
void InputRouter::key(KeyPress k) {
    Event e{Type::key};
    e.key = k;
    queue_.push_back(std::move(e));
}

int InputRouter::touch_count() const {
    return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.touch; }));
}

bool InputRouter::first_touch_over_screen_control() const {
    for (const Pointer& p : pointers_) {
        if (p.touch) return screen_control_at(p.at) != nullptr;
    }
    return false;
}

namespace {

bool catches_touches(const GameObject& o) {
    if (o.get<RectBox>() == nullptr) return false;
    const Image* img = o.get<Image>();
    const bool control = o.get<Button>() || o.get<Slider>() || o.get<TextField>() || o.get<ScrollView>() ||
                         (img != nullptr && img->raycast_target);
    return control && groups_block(o);
}

// The last object in tree order (the one drawn on top) whose rect holds the point, and the
// control nearest to it whose hit area holds it among those drawn over that one.
struct Hit {
    GameObject* top = nullptr;
    long top_order = -1;
    GameObject* near = nullptr;
    long near_order = -1;
    float near_distance = 0;
    long order = 0;
};

float distance_to(const ScreenRect& r, Vec2 p) {
    const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
    const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
    return std::sqrt(dx * dx + dy * dy);
}

void hit_screen(const GameObject& o, Vec2 at, Hit& hit) {
    if (!o.active_self()) return;
    const long order = hit.order++;
    if (catches_touches(o)) {
        const ScreenRect r = screen_rect(o);
        if (r.contains(at)) {
            hit.top = const_cast<GameObject*>(&o);
            hit.top_order = order;
        } else if (is_control(o) && hit_rect(o).contains(at)) {
            const float d = distance_to(r, at);
            if (hit.near == nullptr || d <= hit.near_distance) {
                hit.near = const_cast<GameObject*>(&o);
                hit.near_order = order;
                hit.near_distance = d;
            }
        }
    }
    for (const GameObject* c : o.children()) hit_screen(*c, at, hit);
}

}  // namespace

GameObject* InputRouter::pressed_button() const {
    for (const Pointer& p : pointers_) {
        if (!p.primary || p.released || p.control == nullptr || p.control->get<Button>() == nullptr) continue;
        if (screen_control_at(p.at) == p.control) return p.control;
    }
    return nullptr;
}

GameObject* InputRouter::screen_control_at(Vec2 at) const {
    Hit hit;
    for (const GameObject* r : world_->roots()) {
        if (r->get<Canvas>() != nullptr && !r->destroyed()) hit_screen(*r, at, hit);
    }
    // A finger just beside a small control presses it, unless a control is under the finger
    // itself or what is there was drawn over that control (a dim over the bars).
    const bool on_control = hit.top != nullptr && is_control(*hit.top);
    if (hit.near != nullptr && !on_control && hit.near_order > hit.top_order) return hit.near;
    return hit.top;
}

Camera* InputRouter::active_camera() const {
    for (GameObject* o : world_->objects()) {
        if (auto* c = o->get<Camera>(); c != nullptr && o->active_in_hierarchy()) return c;
    }
    return nullptr;
}

GameObject* InputRouter::world_collider_at(Vec2 at) const {
    const Camera* cam = active_camera();
    if (cam == nullptr) return nullptr;
    const Vec2 w = cam->screen_to_world(at, world_->screen_size());
    // A collider drawn smaller than a fingertip answers within one around its centre; the
    // highest layer still wins, and within a layer the collider under the finger, then the
    // nearest.
    const float finger = world_->min_hit_size() / cam->pixels_per_unit(world_->screen_size());
    GameObject* best = nullptr;
    int best_layer = 0;
    bool best_exact = false;
    float best_distance = 0;
    for (GameObject* o : world_->objects()) {
        const Collider* c = o->get<Collider>();
        if (c == nullptr || !c->enabled() || !o->active_in_hierarchy() || on_screen(*o)) continue;
        const Vec3 p = o->position();
        const Vec2 s = c->effective_size();
        const float dx = std::abs(w.x - p.x), dy = std::abs(w.y - p.y);
        const bool exact = dx <= s.x / 2 && dy <= s.y / 2;
        const Vec2 reach = c->hit_size(finger);
        if (!exact && !(dx <= reach.x / 2 && dy <= reach.y / 2)) continue;
        const float d = std::max(dx - s.x / 2, 0.0f) + std::max(dy - s.y / 2, 0.0f);
        const bool better = best == nullptr || c->layer > best_layer ||
                            (c->layer == best_layer && (exact || (!best_exact && d <= best_distance)));
        if (better) {
            best = o;
            best_layer = c->layer;
            best_exact = exact;
            best_distance = d;
        }
    }
    return best;
}

void InputRouter::focus_field(TextField* field) {
    if (focused_ == field) return;
    if (TextField* old = focused_) {
        focused_ = nullptr;
        // Leaving the field keeps what was being composed, as the platforms' own fields do: a
        // press on Start must find the word the keyboard was still suggesting.
        if (!old->composition_.empty()) {
            std::string composed = std::move(old->composition_);
            old->composition_.clear();
            old->set_text(old->text() + composed);
        }
        old->selected_ = false;
        for (const auto& c : old->game_object().components()) {
            if (c->created()) c->on_deselect();
        }
    }
    if (field != nullptr) {
        focused_ = field;
        field->selected_ = true;
        for (const auto& c : field->game_object().components()) {
            if (c->created()) c->on_select();
        }
    }
}

InputRouter::Pointer* InputRouter::pointer(int id) {
    for (Pointer& p : pointers_) {
        if (p.id == id && !p.released) return &p;
    }
    return nullptr;
}

void InputRouter::set_drag_flags(bool on) {
    for (GameObject* o : world_->objects()) {
        if (auto* t = o->get<TouchCameraController>()) t->set_dragging(on);
    }
}

void InputRouter::pan_cameras(Vec2 screen_delta) {
    Camera* cam = active_camera();
    if (cam == nullptr) return;
    auto* ctl = cam->game_object().get<TouchCameraController>();
    if (ctl == nullptr || !ctl->enabled() || ctl->follow_factor <= 0) return;
    const float ppu = cam->pixels_per_unit(world_->screen_size());
    ctl->drag_by({screen_delta.x / ppu, screen_delta.y / ppu});
}

void InputRouter::slide(Slider& s, GameObject& o, Vec2 at) {
    if (!groups_interactable(o)) return;
    const ScreenRect r = screen_rect(o);
    if (r.w <= 0) return;
    const float t = std::clamp((at.x - r.x) / r.w, 0.0f, 1.0f);
    s.set_value(s.min_value + t * (s.max_value - s.min_value));
}

void InputRouter::on_down(const Event& e) {
    const bool first = std::none_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.released; });
    Pointer p{e.id, e.touch, false, e.at, e.at, nullptr, first};
    if (first) {
        focus_.pointer_pressed();
        dragging_ = false;
        set_drag_flags(false);
        p.control = screen_control_at(e.at);
        if (focused_ != nullptr && (p.control == nullptr || p.control->get<TextField>() != focused_)) {
            focus_field(nullptr);
        }
        if (p.control != nullptr) {
            if (auto* s = p.control->get<Slider>()) slide(*s, *p.control, e.at);
        }
    } else {
        // A second finger makes the gesture a pinch, which counts as a drag.
        dragging_ = true;
        set_drag_flags(true);
    }
    pointers_.push_back(p);
}

bool InputRouter::scroll_by_wheel(Vec2 at, float steps) {
    // Over a scroll view (or a control in one) the wheel scrolls it, a notch up showing what is
    // above; elsewhere it zooms.
    GameObject* view = screen_control_at(at);
    while (view != nullptr && view->get<ScrollView>() == nullptr) view = view->parent();
    if (view == nullptr) return false;
    constexpr float kUnitsPerStep = 60;
    auto* sv = view->get<ScrollView>();
    const float overflow = scroll_overflow(*view, screen_rect(*view));
    sv->vertical_position =
        overflow > 0 ? std::clamp(sv->vertical_position + steps * kUnitsPerStep / overflow, 0.0f, 1.0f) : 0.0f;
    return true;
}

void InputRouter::on_move(const Event& e) {
    Pointer* p = pointer(e.id);
    if (p == nullptr) return;
    const Vec2 delta = e.at - p->at;
    p->at = e.at;
    if (!p->primary) return;
    if (p->control != nullptr) {
        if (p->control->get<Slider>() == nullptr && p->control->get<ScrollView>() == nullptr) {
            // A press on a button in a list becomes a scroll of the list once it travels: the
            // list takes the press over, and the button is not clicked at the release.
            const Vec2 moved = e.at - p->down_at;
            if (std::hypot(moved.x, moved.y) > drag_threshold) {
                for (GameObject* a = p->control->parent(); a != nullptr; a = a->parent()) {
                    if (a->get<ScrollView>() != nullptr) {
                        p->control = a;
                        break;
                    }
                }
            }
        }
        if (auto* s = p->control->get<Slider>()) {
            slide(*s, *p->control, e.at);
        } else if (auto* sv = p->control->get<ScrollView>()) {
            // The content follows the finger: the position moves by the drag over the overflow.
            // Content that fits the view is all in sight, which counts as scrolled to the bottom.
            const float overflow = scroll_overflow(*p->control, screen_rect(*p->control));
            sv->vertical_position =
                overflow > 0 ? std::clamp(sv->vertical_position - delta.y / overflow, 0.0f, 1.0f) : 0.0f;
        }
        return;
    }
    const Vec2 moved = e.at - p->down_at;
    if (!dragging_ && std::hypot(moved.x, moved.y) > drag_threshold) {
        dragging_ = true;
        set_drag_flags(true);
    }
    if (dragging_) pan_cameras(delta);
}

void InputRouter::on_up(const Event& e) {
    Pointer* p = pointer(e.id);
    if (p == nullptr) return;
    p->at = e.at;
    p->released = true;
    if (!p->primary) return;
    if (p->control != nullptr) {
        if (screen_control_at(e.at) == p->control) {
            if (auto* b = p->control->get<Button>()) b->click();
            if (auto* f = p->control->get<TextField>(); f != nullptr && groups_interactable(*p->control)) {
                focus_field(f);
            }
        }
        return;
    }
    if (screen_control_at(e.at) != nullptr) return;
    if (GameObject* hit = world_collider_at(e.at)) tap_world(*hit);
}

void InputRouter::tap_world(GameObject& hit) {
    for (std::size_t i = 0; i < hit.components().size(); ++i) {
        Component& c = *hit.components()[i];
        if (c.created() && c.enabled() && hit.active_in_hierarchy()) c.on_tap();
    }
}

void InputRouter::zoom_steps(float steps) {
    if (Camera* cam = active_camera()) {
        if (auto* ctl = cam->game_object().get<TouchCameraController>(); ctl && ctl->enabled()) {
            ctl->zoom_by(std::pow(0.9f, steps));
        }
    }
}

void InputRouter::handle(const Event& e) {
    switch (e.type) {
        case Type::down: on_down(e); break;
        case Type::move: on_move(e); break;
        case Type::up: on_up(e); break;
        case Type::wheel:
            if (!scroll_by_wheel(e.at, e.amount)) zoom_steps(e.amount);
            break;
        case Type::pinch:
            if (Camera* cam = active_camera()) {
                if (auto* ctl = cam->game_object().get<TouchCameraController>(); ctl && ctl->enabled()) {
                    ctl->zoom_by(e.amount > 0 ? 1.0f / e.amount : 1.0f);
                }
            }
            break;
        case Type::text:
            // Committed text takes the place of what was being composed.
            if (focused_ != nullptr) {
                focused_->composition_.clear();
                focused_->set_text(focused_->text() + e.text);
            }
            break;
        case Type::compose:
            if (focused_ != nullptr) focused_->composition_ = e.text;
            break;
        case Type::backspace:
            if (focused_ != nullptr && !focused_->text().empty()) {
                std::string t = focused_->text();
                t.resize(last_character_start(t));  // one whole character, accents and all
                focused_->set_text(std::move(t));
            }
            break;
        case Type::key:
            if (focused_ != nullptr) {
                // The field types its own letters and spaces; Enter submits it as before.
                const Key k = e.key.key;
                const bool navigates = k == Key::tab || k == Key::escape || k == Key::up || k == Key::down ||
                                       k == Key::page_up || k == Key::page_down;
                if (!navigates && k != Key::enter) break;
                if (k != Key::enter) {
                    focus_.press(e.key);
                    break;
                }
            } else {
                focus_.press(e.key);
                break;
            }
            [[fallthrough]];
        case Type::submit:
            if (TextField* f = focused_) {
                auto handlers = f->on_submit;
                focus_field(nullptr);
                for (auto& h : handlers) h();
            }
            break;
    }
}

void InputRouter::process() {
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& e : events) handle(e);
    // Released touches have been seen by this frame's handlers; now they are gone.
    std::erase_if(pointers_, [](const Pointer& p) { return p.released; });
}

void InputRouter::follow_focus() { focus_.update(); }

void InputRouter::forget_destroyed() {
    focus_.forget_destroyed();
    if (focused_ != nullptr && focused_->game_object().destroyed()) focused_ = nullptr;
    for (Pointer& p : pointers_) {
        if (p.control != nullptr && p.control->destroyed()) p.control = nullptr;
    }
}

}  // namespace engine
