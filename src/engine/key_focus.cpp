#include "engine/key_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace engine {

namespace {

constexpr float kPanUnits = 80;     // an arrow's pan, in UI units, when nothing holds the focus
constexpr float kScrollUnits = 60;  // an arrow's scroll of a focused list, as a wheel notch

bool inside(const GameObject& o, const GameObject* ancestor) {
    for (const GameObject* a = &o; a != nullptr; a = a->parent()) {
        if (a == ancestor) return true;
    }
    return false;
}

bool is_world(const GameObject& o) { return o.get<Collider>() != nullptr && !on_screen(o); }

// What a key can press or move on the screen, before asking whether a tap reaches it.
bool screen_candidate(const GameObject& o) {
    if (o.get<RectBox>() == nullptr || !groups_block(o) || group_alpha(o) <= 0) return false;
    if (const auto* b = o.get<Button>()) return b->clickable();
    if (o.get<Slider>() != nullptr || o.get<TextField>() != nullptr) return groups_interactable(o);
    if (o.get<ScrollView>() != nullptr) return scroll_overflow(o, screen_rect(o)) > 0;
    return false;
}

void gather_screen(const GameObject& o, std::vector<GameObject*>& out) {
    if (!o.active_self() || o.destroyed()) return;
    if (screen_candidate(o)) out.push_back(const_cast<GameObject*>(&o));
    for (const GameObject* c : o.children()) gather_screen(*c, out);
}

// Top row first, left to right within a row: a row is what lies level with its first control.
void reading_order(std::vector<GameObject*>& v) {
    std::vector<std::pair<GameObject*, ScreenRect>> items;
    for (GameObject* o : v) items.emplace_back(o, screen_rect(*o));
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.second.center().y > b.second.center().y; });
    v.clear();
    for (std::size_t i = 0; i < items.size();) {
        const ScreenRect& head = items[i].second;
        std::size_t j = i + 1;
        while (j < items.size() && items[j].second.center().y >= head.y) ++j;
        std::stable_sort(items.begin() + static_cast<long>(i), items.begin() + static_cast<long>(j),
                         [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
        for (std::size_t k = i; k < j; ++k) v.push_back(items[k].first);
        i = j;
    }
}

}  // namespace

namespace {

std::optional<Vec2> world_point(const InputRouter& in, const GameObject& o) {
    const Camera* cam = in.active_camera();
    if (cam == nullptr) return std::nullopt;
    const Vec3 p = o.position();
    return cam->world_to_screen({p.x, p.y}, in.world().screen_size());
}

}  // namespace

bool KeyFocus::is_reachable(const GameObject& o) const {
    if (o.destroyed() || !o.active_in_hierarchy()) return false;
    const Vec2 screen = input_.world().screen_size();
    if (is_world(o)) {
        const Collider* c = o.get<Collider>();
        const Camera* cam = input_.active_camera();
        if (!c->enabled() || cam == nullptr) return false;
        // A collider as large as the view is the ground under everything, not a thing to point at.
        const Vec2 s = c->effective_size();
        if (s.y >= cam->view_height || s.x >= cam->view_height * screen.x / std::max(screen.y, 1.0f)) return false;
        const std::optional<Vec2> at = world_point(input_, o);
        if (!at || at->x < 0 || at->y < 0 || at->x > screen.x || at->y > screen.y) return false;
        return input_.screen_control_at(*at) == nullptr && input_.world_collider_at(*at) == &o;
    }
    if (!on_screen(o) || !screen_candidate(o)) return false;
    const ScreenRect r = screen_rect(o);
    const Vec2 at = r.center();
    if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return false;
    // Inside a list, only what the list shows.
    for (const GameObject* a = o.parent(); a != nullptr; a = a->parent()) {
        if (a->get<ScrollView>() != nullptr && !screen_rect(*a).contains(at)) return false;
    }
    const GameObject* hit = input_.screen_control_at(at);
    return hit != nullptr && inside(*hit, &o);
}

std::vector<GameObject*> KeyFocus::reachable() const {
    const World& w = input_.world();
    std::vector<GameObject*> screen;
    for (const GameObject* r : w.roots()) {
        if (r->get<Canvas>() != nullptr && !r->destroyed()) gather_screen(*r, screen);
    }
    std::erase_if(screen, [&](const GameObject* o) { return !is_reachable(*o); });
    reading_order(screen);
    std::vector<GameObject*> things;
    for (GameObject* o : w.objects()) {
        if (is_world(*o) && is_reachable(*o)) things.push_back(o);
    }
    const float middle = w.screen_size().y / 2;
    auto at = std::find_if(screen.begin(), screen.end(),
                           [&](const GameObject* o) { return screen_rect(*o).center().y < middle; });
    screen.insert(at, things.begin(), things.end());
    return screen;
}

bool KeyFocus::box(ScreenRect& out) const { return focused_ != nullptr && box_of(*focused_, out); }

bool KeyFocus::box_of(const GameObject& o, ScreenRect& out) const {
    if (!is_world(o)) {
        out = screen_rect(o);
        return true;
    }
    const Camera* cam = input_.active_camera();
    const std::optional<Vec2> at = world_point(input_, o);
    if (cam == nullptr || !at) return false;
    const float ppu = cam->pixels_per_unit(input_.world().screen_size());
    const Vec2 s = o.get<Collider>()->effective_size();
    out = {at->x - s.x * ppu / 2, at->y - s.y * ppu / 2, s.x * ppu, s.y * ppu};
    return true;
}

bool KeyFocus::press_control(GameObject& o) {
    if (!is_reachable(o)) return false;
    activate(o);
    return true;
}

void KeyFocus::focus(GameObject* o) {
    focused_ = o;
    // A text field holds the typing while it holds the focus, so the keys type into it at once.
    TextField* field = o != nullptr ? o->get<TextField>() : nullptr;
    if (field != nullptr) {
        input_.focus_field(field);
    } else if (input_.focused_field() != nullptr) {
        input_.focus_field(nullptr);
    }
}

void KeyFocus::move_in_order(bool back) {
    const std::vector<GameObject*> order = reachable();
    if (order.empty()) return focus(nullptr);
    auto it = std::find(order.begin(), order.end(), focused_);
    const long n = static_cast<long>(order.size());
    long i = it == order.end() ? (back ? n - 1 : 0) : (it - order.begin() + (back ? n - 1 : 1)) % n;
    focus(order[static_cast<std::size_t>(i)]);
}

void KeyFocus::move_towards(Vec2 d) {
    ScreenRect from{};
    if (!box(from)) return;
    const Vec2 c = from.center();
    GameObject* best = nullptr;
    float best_score = std::numeric_limits<float>::max();
    for (GameObject* o : reachable()) {
        if (o == focused_) continue;
        ScreenRect r{};
        if (!box_of(*o, r)) continue;
        const Vec2 v = r.center() - c;
        const float along = v.x * d.x + v.y * d.y;
        if (along <= 1) continue;
        // The nearest ahead, a step aside counting double, so a move keeps to its row or column.
        const float across = std::abs(v.x * d.y - v.y * d.x);
        const float score = along + 2 * across;
        if (score < best_score) best_score = score, best = o;
    }
    if (best != nullptr) focus(best);
}

void KeyFocus::activate(GameObject& o) {
    if (auto* b = o.get<Button>()) {
        b->click();
    } else if (auto* f = o.get<TextField>()) {
        input_.focus_field(f);
    } else if (is_world(o)) {
        input_.tap_world(o);
    }
}

bool KeyFocus::adjust(GameObject& o, Key k) {
    if (auto* s = o.get<Slider>(); s != nullptr && (k == Key::left || k == Key::right)) {
        const float span = s->max_value - s->min_value;
        const float step = s->whole_numbers ? 1 : span / 20;
        s->set_value(s->value() + (k == Key::right ? step : -step));
        return true;
    }
    if (auto* sv = o.get<ScrollView>(); sv != nullptr && (k == Key::up || k == Key::down)) {
        const float overflow = scroll_overflow(o, screen_rect(o));
        if (overflow > 0) {
            const float by = (k == Key::up ? kScrollUnits : -kScrollUnits) / overflow;
            sv->vertical_position = std::clamp(sv->vertical_position + by, 0.0f, 1.0f);
        }
        return true;
    }
    return false;
}

void KeyFocus::scroll_page(bool up) {
    // The list that holds the focus, else the first list in sight.
    GameObject* view = focused_;
    while (view != nullptr && view->get<ScrollView>() == nullptr) view = view->parent();
    if (view == nullptr) {
        for (GameObject* o : reachable()) {
            if (o->get<ScrollView>() != nullptr) {
                view = o;
                break;
            }
        }
    }
    if (view == nullptr) return;
    const ScreenRect r = screen_rect(*view);
    const float overflow = scroll_overflow(*view, r);
    auto* sv = view->get<ScrollView>();
    if (overflow <= 0) return;
    const float by = r.h * 0.9f / overflow;
    sv->vertical_position = std::clamp(sv->vertical_position + (up ? by : -by), 0.0f, 1.0f);
}

void KeyFocus::shortcut(char key) {
    World& w = input_.world();
    std::vector<GameObject*> bound;
    for (GameObject* o : w.objects()) {
        if (const auto* s = o->get<KeyShortcut>(); s != nullptr && s->key == key && s->active_and_enabled()) {
            bound.push_back(o);
        }
    }
    for (GameObject* o : bound) {
        if (o->destroyed() || !o->active_in_hierarchy()) continue;
        if (is_world(*o)) {
            // Wherever the view is, as long as nothing on the screen stands over the world there.
            const Collider* c = o->get<Collider>();
            if (!c->enabled()) continue;
            std::optional<Vec2> at = world_point(input_, *o);
            const Vec2 screen = w.screen_size();
            if (!at || at->x < 0 || at->y < 0 || at->x > screen.x || at->y > screen.y) at = screen * 0.5f;
            if (input_.active_camera() != nullptr && input_.screen_control_at(*at) == nullptr) input_.tap_world(*o);
        } else if (is_reachable(*o)) {
            activate(*o);
        }
    }
}

void KeyFocus::press(const KeyPress& k) {
    switch (k.key) {
        case Key::tab:
            keyboard_ = true;
            move_in_order(k.shift);
            return;
        case Key::up:
        case Key::down:
        case Key::left:
        case Key::right: {
            const Vec2 d = k.key == Key::up     ? Vec2{0, 1}
                           : k.key == Key::down ? Vec2{0, -1}
                           : k.key == Key::left ? Vec2{-1, 0}
                                                : Vec2{1, 0};
            if (focused_ == nullptr) {
                // Nothing focused: the arrows look around, as a drag the other way would.
                input_.pan_cameras({-d.x * kPanUnits, -d.y * kPanUnits});
                return;
            }
            keyboard_ = true;
            if (!adjust(*focused_, k.key)) move_towards(d);
            return;
        }
        case Key::enter:
        case Key::space:
            if (focused_ != nullptr && keyboard_) activate(*focused_);
            return;
        case Key::escape:
            // No panel took it: the focus lets go.
            keyboard_ = false;
            focused_ = nullptr;
            return;
        case Key::page_up:
        case Key::page_down: scroll_page(k.key == Key::page_up); return;
        case Key::zoom_in:
        case Key::zoom_out: input_.zoom_steps(k.key == Key::zoom_in ? 1 : -1); return;
        case Key::character: shortcut(k.character); return;
        case Key::backspace: return;  // the field's, in the router
    }
}

void KeyFocus::pointer_pressed() {
    keyboard_ = false;
    focused_ = nullptr;
    returns_.clear();
}

void KeyFocus::open_panels(std::vector<GameObject*>& out) const {
    out.clear();
    for (GameObject* o : input_.world().objects()) {
        const auto* g = o->get<PanelGroup>();
        if (g != nullptr && g->is_open() && g->interactable && on_screen(*o) && o->active_in_hierarchy() &&
            group_alpha(*o) > 0) {
            out.push_back(o);
        }
    }
}

GameObject* KeyFocus::first_in(const GameObject* panel) const {
    // A dialog's own controls before its close button, which is the way out, not the way in.
    GameObject* close = nullptr;
    for (GameObject* o : reachable()) {
        if (!inside(*o, panel)) continue;
        if (o->name() != "CloseButton") return o;
        if (close == nullptr) close = o;
    }
    return close;
}

void KeyFocus::take_new_fields() {
    // A text field takes the typing as soon as it shows, so a name can be typed without a click.
    std::vector<GameObject*> now;
    for (GameObject* o : input_.world().objects()) {
        if (o->get<TextField>() != nullptr && is_reachable(*o)) now.push_back(o);
    }
    if (input_.focused_field() == nullptr) {
        for (GameObject* o : now) {
            if (std::find(fields_shown_.begin(), fields_shown_.end(), o) == fields_shown_.end()) {
                input_.focus_field(o->get<TextField>());
                if (keyboard_) focused_ = o;
                break;
            }
        }
    }
    fields_shown_ = std::move(now);
}

void KeyFocus::update() {
    take_new_fields();
    std::vector<GameObject*> open;
    open_panels(open);
    // Closed panels give the focus back to what held it before they opened.
    for (auto it = returns_.end(); it != returns_.begin();) {
        --it;
        if (std::find(open.begin(), open.end(), it->panel) != open.end()) continue;
        GameObject* to = it->to;
        it = returns_.erase(it);
        if (keyboard_ && (focused_ == nullptr || !is_reachable(*focused_)) && to != nullptr && is_reachable(*to)) {
            focus(to);
        }
    }
    if (keyboard_) {
        // The newest panel that opened since the last frame takes the focus to its first control;
        // one with nothing to press yet (a reward's button waits a moment) is asked again later.
        std::vector<GameObject*> waiting;
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (std::find(open_.begin(), open_.end(), *it) != open_.end()) continue;
            if (focused_ != nullptr && inside(*focused_, *it)) break;
            if (GameObject* first = first_in(*it)) {
                returns_.push_back({*it, focused_});
                focus(first);
                break;
            }
            waiting.push_back(*it);
        }
        std::erase_if(open, [&](const GameObject* o) {
            return std::find(waiting.begin(), waiting.end(), o) != waiting.end();
        });
        if (focused_ != nullptr && !is_reachable(*focused_)) {
            // What held the focus went away or was covered: the top panel's first control, else
            // the first control there is.
            GameObject* next = nullptr;
            for (auto it = open.rbegin(); it != open.rend() && next == nullptr; ++it) next = first_in(*it);
            if (next == nullptr) {
                const std::vector<GameObject*> order = reachable();
                if (!order.empty()) next = order.front();
            }
            focus(next);
        }
        if (focused_ == nullptr) {
            // Nothing to press when the focus was lost (a popup's button waits a moment): the top
            // panel's first control as soon as there is one.
            for (auto it = open.rbegin(); it != open.rend() && focused_ == nullptr; ++it) focus(first_in(*it));
        }
    }
    open_ = std::move(open);
}

void KeyFocus::forget_destroyed() {
    if (focused_ != nullptr && focused_->destroyed()) focused_ = nullptr;
    std::erase_if(returns_, [](const Return& r) { return r.panel->destroyed(); });
    for (Return& r : returns_) {
        if (r.to != nullptr && r.to->destroyed()) r.to = nullptr;
    }
    std::erase_if(open_, [](const GameObject* o) { return o->destroyed(); });
    std::erase_if(fields_shown_, [](const GameObject* o) { return o->destroyed(); });
}

}  // namespace engine
