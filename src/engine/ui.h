#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// --- Screen layout -------------------------------------------------------------------------

// The root of the screen's controls; its rect is the whole logical screen.
class Canvas final : public Component {};

// Where a control sits: an anchor point in the parent's rect (0..1 each way), an offset from it
// in UI units (y grows upwards), a size, and the pivot that the offset places. `stretch` adds that
// part of the parent's size to `size` (a bar across the screen: {1, 0}), so a box follows the
// screen's shape. A `fit` box (a card) whose content, `fit_size` (its own size when zero), would
// not fit inside the parent less `fit_margin` shrinks with everything in it until it does (the
// stretched part of its size excepted), and is moved inside the parent.
class RectBox final : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchored_position{};
    Vec2 size{100, 40};
    Vec2 stretch{0, 0};
    bool fit = false;
    Vec2 fit_size{0, 0};
    float fit_margin = 8;
    // The parent's lower part that is not room for a fit box (UI units): it fits, and is kept, above.
    float fit_clear_bottom = 0;
};

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner, y up
    // Screen units per UI unit inside the rect: below 1 in a card shrunk to fit.
    float scale = 1;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

// The rect of a screen object: its RectBox placed in its parents' rects, moved by the scroll of
// any scroll view above it (so taps land where the renderer draws). An object without a RectBox
// takes its parent's rect.
ScreenRect screen_rect(const GameObject& object);
// The rect `object` occupies inside a parent laid out at `parent` (no scrolling applied).
ScreenRect place_in(const GameObject& object, const ScreenRect& parent);
// How much taller than the view (laid out at `rect`) its content is; 0 when it all fits.
float scroll_overflow(const GameObject& view, const ScreenRect& rect);
// How far a scroll view laid out at `rect` moves its children up at its current position.
float scroll_shift(const GameObject& view, const ScreenRect& rect);
// The rect a control answers taps in: its screen rect grown about its centre to the world's
// min_hit_size each way where it is smaller.
ScreenRect hit_rect(const GameObject& object);
// `r` grown about its centre to `side` each way where it is smaller.
ScreenRect grown_to(ScreenRect r, float side);
// True for what a finger presses: a button, a slider, a text field.
bool is_control(const GameObject& object);
// True when the object sits under a Canvas.
bool on_screen(const GameObject& object);

// --- Controls ------------------------------------------------------------------------------

enum class TextAlign { left, center, right };

// Text on the screen (under a canvas) or in the world.
class Label final : public Component {
public:
    const std::string& text() const { return text_; }
    // The same text again changes nothing and copies nothing: steps set their labels every frame.
    void set_text(const std::string& t) {
        if (t != text_) {
            text_ = t;
            ++revision_;
        }
    }
    void set_text(std::string&& t) {
        if (t != text_) {
            text_ = std::move(t);
            ++revision_;
        }
    }
    // Bumped on every change, so a renderer can keep its texture while nothing changed.
    unsigned revision() const { return revision_; }

    Color color{0.1f, 0.1f, 0.1f, 1};
    float font_size = 24;
    TextAlign align = TextAlign::center;
    bool bold = false;
    // Too wide for its rect: cut after a whole character with "…" at its own size (a name),
    // rather than drawn smaller.
    bool cut_with_ellipsis = false;

private:
    std::string text_;
    unsigned revision_ = 0;
};

// A screen image: a coloured shape or a named picture.
class Image final : public Component {
public:
    Color color{1, 1, 1, 1};
    std::string picture;       // named picture; empty: a plain rounded card
    float corner_radius = 12;  // UI units
    bool raycast_target = true;  // catches touches (so the world behind it is not tapped)
};

class Button final : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> on_click;
    void add_on_click(std::function<void()> fn) { on_click.push_back(std::move(fn)); }
    // Interactable and every panel group above it interactable.
    bool clickable() const;
    void click();
};

class Slider final : public Component {
public:
    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    std::vector<std::function<void(float)>> on_value_changed;

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); notifies when the value changed.
    void set_value(float v);
    void set_value_without_notify(float v);
    // 0..1 position of the value in the range.
    float normalized() const;

private:
    float clamp(float v) const;
    float value_ = 0;
};

class TextField final : public Component {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string t);
    std::string placeholder;
    // Counted in characters as a player sees them (engine/characters.h), never bytes; 0: none.
    std::size_t character_limit = 0;
    // It holds as many characters as it takes.
    bool full() const;
    // What the keyboard is still composing (a word suggestion, a CJK input method's text): shown
    // after the text, and not part of it until the keyboard commits it or the field loses the focus.
    const std::string& composition() const { return composition_; }
    std::vector<std::function<void(const std::string&)>> on_value_changed;
    // Enter in the field: it loses the focus, then these run.
    std::vector<std::function<void()>> on_submit;
    bool selected() const { return selected_; }

private:
    friend class InputRouter;
    std::string text_;
    std::string composition_;
    bool selected_ = false;
};

// A scrolling list; the vertical position is normalised, 1 at the top and 0 at the bottom.
class ScrollView final : public Component {
public:
    float vertical_position = 1;
    float content_height = 0;  // UI units; 0: the children's extent decides
};

// A bar that fills from the left; on the screen or in the world (under a label, say).
class ProgressBar final : public Component {
public:
    float fraction = 0;  // 0..1
    Color fill{0.95f, 0.75f, 0.2f, 1};
    Color back{0, 0, 0, 0.35f};
    Vec2 size{120, 10};  // world units, in the world; a bar on the screen fills its box
    Vec2 offset{0, 0};   // from the object's position (world objects only)
};

// Opacity, interactivity and touch catching for a whole subtree, as panels need.
class PanelGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocks_raycasts = true;

    void open() { alpha = 1, interactable = true, blocks_raycasts = true; }
    void close() { alpha = 0, interactable = false, blocks_raycasts = false; }
    bool is_open() const { return alpha > 0 && blocks_raycasts; }
};

// Product of the alphas of the object's panel groups (and its own).
float group_alpha(const GameObject& object);
// False when a panel group on the object or above lets touches through.
bool groups_block(const GameObject& object);
bool groups_interactable(const GameObject& object);

}  // namespace engine
