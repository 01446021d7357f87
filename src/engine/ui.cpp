/*
 * Computes where screen objects lie and whether they can be used, and runs the handlers of
 * buttons, sliders and text fields. A rect is found from the top down: screen_rect() climbs to the
 * canvas or root, then places each object in its parent's rect, moved by the parent's scrolling.
 * The scale travels inside the rect, so a card shrunk to fit shrinks what it holds. Y grows
 * upward, with a rect's y at its bottom edge.
 */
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

namespace {
ScreenRect fitting_area(const GameObject& object, const RectBox& box, ScreenRect parent);
ScreenRect place_box(const RectBox& b, const ScreenRect& parent);
}  // namespace

// A canvas or a root ignores the given parent and takes the whole screen at scale 1, which is
// where the scale of everything below starts.
ScreenRect place_in(const GameObject& object, const ScreenRect& parent) {
    if (object.get<Canvas>() != nullptr || object.parent() == nullptr) {
        Vec2 s = object.world().screen_size();
        return {0, 0, s.x, s.y, 1};
    }
    const RectBox* box = object.get<RectBox>();
    if (box == nullptr) return parent;  // a plain grouping object takes its parent's rect
    return place_box(*box, fitting_area(object, *box, parent));
}

namespace {

// A card fits above what its `fit_clear_bottom` keeps clear (a phone's keyboard, say).
ScreenRect fitting_area(const GameObject&, const RectBox& box, ScreenRect parent) {
    if (!box.fit || box.fit_clear_bottom <= 0) return parent;
    // Capped at the parent's height, so the area left may be empty but never negative.
    const float covered = std::min(box.fit_clear_bottom * parent.scale, parent.h);
    parent.y += covered;
    parent.h -= covered;
    return parent;
}

// Sizes and offsets are in UI units and grow with the parent's scale; stretch and anchor are
// shares of the parent's rect. The returned scale includes the shrink k, which hands it on to the
// children.
ScreenRect place_box(const RectBox& b, const ScreenRect& parent) {
    const RectBox* box = &b;
    const float s = parent.scale;
    float k = 1;
    if (box->fit) {
        const float m = box->fit_margin * s;
        const float fw = (box->fit_size.x > 0 ? box->fit_size.x : box->size.x + box->stretch.x * parent.w / s) * s;
        const float fh = (box->fit_size.y > 0 ? box->fit_size.y : box->size.y + box->stretch.y * parent.h / s) * s;
        // A box 650 wide in a parent 540 wide, with a margin of 10 at scale 1, gets k = 520 / 650
        // = 0.8. Height may lower k further, and the smaller one serves both sides so the
        // proportions hold.
        if (fw > 0 && parent.w - 2 * m < fw) k = std::min(k, (parent.w - 2 * m) / fw);
        if (fh > 0 && parent.h - 2 * m < fh) k = std::min(k, (parent.h - 2 * m) / fh);
        if (!(k > 0)) k = 1;  // no room at all: drawn as it is rather than not at all
    }
    const float w = box->size.x * s * k + box->stretch.x * parent.w;
    const float h = box->size.y * s * k + box->stretch.y * parent.h;
    const float ax = parent.x + box->anchor.x * parent.w + box->anchored_position.x * s * k;
    const float ay = parent.y + box->anchor.y * parent.h + box->anchored_position.y * s * k;
    ScreenRect r{ax - box->pivot.x * w, ay - box->pivot.y * h, w, h, s * k};
    if (box->fit) {
        // Moved inside the parent where its offset would take it past an edge.
        const float m = box->fit_margin * s;
        // The test keeps the clamp's lower bound from passing its upper one, which std::clamp does
        // not allow; a box too large for the margins stays where its anchor put it.
        if (r.w <= parent.w - 2 * m) r.x = std::clamp(r.x, parent.x + m, parent.x + parent.w - m - r.w);
        if (r.h <= parent.h - 2 * m) r.y = std::clamp(r.y, parent.y + m, parent.y + parent.h - m - r.h);
    }
    return r;
}

}  // namespace

// How much taller the content is than the view, in screen units; 0 without a ScrollView or when
// everything fits. The children are measured in the unscrolled rect, so the result does not depend
// on the scroll position.
float scroll_overflow(const GameObject& view, const ScreenRect& rect) {
    const auto* sv = view.get<ScrollView>();
    if (sv == nullptr) return 0;
    float content = sv->content_height * rect.scale;
    // No height was given, so it is measured. Both ends start at the view's top edge, so a view
    // with no active children measures 0.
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

// How far the content moves up: position 1 is the top and 0 the bottom. With 500 of content in a
// view 300 high the overflow is 200, and position 0.25 shifts it by 150.
float scroll_shift(const GameObject& view, const ScreenRect& rect) {
    const auto* sv = view.get<ScrollView>();
    if (sv == nullptr) return 0;
    return (1 - std::clamp(sv->vertical_position, 0.0f, 1.0f)) * scroll_overflow(view, rect);
}

ScreenRect screen_rect(const GameObject& object) {
    if (object.get<Canvas>() != nullptr || object.parent() == nullptr) return place_in(object, {});
    const GameObject& parent = *object.parent();
    ScreenRect inner = screen_rect(parent);
    // The shift moves only what lies inside the scroll view; the view's own rect stays put.
    inner.y += scroll_shift(parent, inner);
    return place_in(object, inner);
}

// Grows each short side evenly about the centre: a width of 30 grown to 44 moves x left by 7.
// Longer sides are left alone.
ScreenRect grown_to(ScreenRect r, float side) {
    if (r.w < side) r.x -= (side - r.w) / 2, r.w = side;
    if (r.h < side) r.y -= (side - r.h) / 2, r.h = side;
    return r;
}

ScreenRect hit_rect(const GameObject& object) { return grown_to(screen_rect(object), object.world().min_hit_size()); }

bool is_control(const GameObject& object) {
    return object.get<Button>() != nullptr || object.get<Slider>() != nullptr || object.get<TextField>() != nullptr;
}

// Multiplies the alphas of the object's own group and those above it: 0.5 inside 0.5 gives 0.25,
// and a single 0 hides everything below.
float group_alpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* g = o->get<PanelGroup>()) a *= g->alpha;
    }
    return a;
}

// One group that does not block, on the object or above it, is enough for false;
// groups_interactable() follows the same rule.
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

// Checks clickable() itself, so callers may click a disabled button without effect.
void Button::click() {
    if (!clickable()) return;
    // A handler may add handlers (or load a scene); run the ones present now.
    auto handlers = on_click;
    for (auto& h : handlers) h();
}

float Slider::clamp(float v) const {
    // NaN would pass through std::clamp, since each comparison with it is false. The bounds are
    // ordered on the next line because min_value may be the larger one.
    if (std::isnan(v)) v = min_value;
    v = std::clamp(v, std::min(min_value, max_value), std::max(min_value, max_value));
    if (whole_numbers) v = std::round(v);
    return v;
}

void Slider::set_value(float v) {
    v = clamp(v);
    // Compared after clamping, so pushing a slider past the end it already rests at calls no
    // handler.
    if (v == value_) return;
    value_ = v;
    auto handlers = on_value_changed;
    // Runs over a copy, so a handler that changes the list does not disturb the loop. The value is
    // stored first, so handlers reading the slider see the new one.
    for (auto& h : handlers) h(value_);
}

void Slider::set_value_without_notify(float v) { value_ = clamp(v); }

float Slider::normalized() const {
    const float span = max_value - min_value;
    // An empty range gives 0 instead of dividing by zero; from 10 to 20, a value of 15 gives 0.5.
    return span == 0 ? 0 : (value_ - min_value) / span;
}

// A limit of 0 or less means no limit, here and in set_text().
bool TextField::full() const { return character_limit > 0 && character_count(text_) >= character_limit; }

void TextField::set_text(std::string t) {
    // Whole characters only: half a character (or an accent without its letter) is no text.
    if (character_limit > 0) t.resize(character_prefix(t, character_limit));
    // Compared after the cut, so typing past the limit leaves the text equal and calls no handler.
    if (t == text_) return;
    text_ = std::move(t);
    auto handlers = on_value_changed;
    for (auto& h : handlers) h(text_);
}

}  // namespace engine
