#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/characters.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

bool on_screen(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (o->get<Canvas>() != nullptr) return true;
    }
    return false;
}

ScreenRect place_in(const GameObject& object, const ScreenRect& parent) {
    if (object.get<Canvas>() != nullptr || object.parent() == nullptr) {
        Vec2 s = object.world().screen_size();
        return {0, 0, s.x, s.y};
    }
    const RectBox* box = object.get<RectBox>();
    if (box == nullptr) return parent;  // a plain grouping object takes its parent's rect
    const float ax = parent.x + box->anchor.x * parent.w + box->anchored_position.x;
    const float ay = parent.y + box->anchor.y * parent.h + box->anchored_position.y;
    return {ax - box->pivot.x * box->size.x, ay - box->pivot.y * box->size.y, box->size.x, box->size.y};
}

float scroll_overflow(const GameObject& view, const ScreenRect& rect) {
    const auto* sv = view.get<ScrollView>();
    if (sv == nullptr) return 0;
    float content = sv->content_height;
    if (content <= 0) {
        // The children's extent, from the top of the view down.
        float lo = rect.y + rect.h;
        float hi = rect.y + rect.h;
        for (const GameObject* c : view.children()) {
            if (!c->active_self()) continue;
            const ScreenRect cr = place_in(*c, rect);
            lo = std::min(lo, cr.y);
            hi = std::max(hi, cr.y + cr.h);
        }
        content = hi - lo;
    }
    return std::max(0.0f, content - rect.h);
}

float scroll_shift(const GameObject& view, const ScreenRect& rect) {
    const auto* sv = view.get<ScrollView>();
    if (sv == nullptr) return 0;
    return (1 - std::clamp(sv->vertical_position, 0.0f, 1.0f)) * scroll_overflow(view, rect);
}

ScreenRect screen_rect(const GameObject& object) {
    if (object.get<Canvas>() != nullptr || object.parent() == nullptr) return place_in(object, {});
    const GameObject& parent = *object.parent();
    ScreenRect inner = screen_rect(parent);
    inner.y += scroll_shift(parent, inner);
    return place_in(object, inner);
}

float group_alpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* g = o->get<PanelGroup>()) a *= g->alpha;
    }
    return a;
}

bool groups_block(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* g = o->get<PanelGroup>(); g != nullptr && !g->blocks_raycasts) return false;
    }
    return true;
}

bool groups_interactable(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* g = o->get<PanelGroup>(); g != nullptr && !g->interactable) return false;
    }
    return true;
}

bool Button::clickable() const {
    return interactable && active_and_enabled() && groups_interactable(game_object());
}

void Button::click() {
    if (!clickable()) return;
    // A handler may add handlers (or load a scene); run the ones present now.
    auto handlers = on_click;
    for (auto& h : handlers) h();
}

float Slider::clamp(float v) const {
    if (std::isnan(v)) v = min_value;
    v = std::clamp(v, std::min(min_value, max_value), std::max(min_value, max_value));
    if (whole_numbers) v = std::round(v);
    return v;
}

void Slider::set_value(float v) {
    v = clamp(v);
    if (v == value_) return;
    value_ = v;
    auto handlers = on_value_changed;
    for (auto& h : handlers) h(value_);
}

void Slider::set_value_without_notify(float v) { value_ = clamp(v); }

float Slider::normalized() const {
    const float span = max_value - min_value;
    return span == 0 ? 0 : (value_ - min_value) / span;
}

bool TextField::full() const { return character_limit > 0 && character_count(text_) >= character_limit; }

void TextField::set_text(std::string t) {
    // Whole characters only: half a character (or an accent without its letter) is no text.
    if (character_limit > 0) t.resize(character_prefix(t, character_limit));
    if (t == text_) return;
    text_ = std::move(t);
    auto handlers = on_value_changed;
    for (auto& h : handlers) h(text_);
}

}  // namespace engine
