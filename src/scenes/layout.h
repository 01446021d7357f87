#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

// Small builders for the objects both scenes are made of: screen boxes, cards, labels, buttons,
// panels, and world sprites and labels. Each returns what the caller wires next.
namespace scenes {

// Where a screen object sits in its parent: anchor and pivot (0..1 each way), offset, size.
// `stretch` adds that part of the parent's size to `size`; a `fit` box shrinks to fit the parent.
struct Box {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 offset{};
    engine::Vec2 size{100, 40};
    engine::Vec2 stretch{0, 0};
    bool fit = false;
    engine::Vec2 fit_size{0, 0};  // what must fit, when not the box's own size
};

// Centred on the parent's centre, moved by (x, y).
inline Box centered(float x, float y, float w, float h) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h}}; }
// The corner or edge point (ax, ay) of the parent, the same point of the box on it, moved by (x, y).
inline Box pinned(float ax, float ay, float x, float y, float w, float h) {
    return {{ax, ay}, {ax, ay}, {x, y}, {w, h}};
}
// The whole parent.
Box fill();
// Across the parent's width at its top (ay = 1) or bottom (ay = 0), `h` high.
Box across(float ay, float h);
// A card centred on the parent, moved by (x, y), shrunk to fit when the parent is smaller.
Box card(float x, float y, float w, float h);
// The whole parent, its content shrunk when the parent is smaller than `content` (a dim with a
// card on it).
Box fill_fitting(float w, float h);

struct TextStyle {
    float size = 22;
    engine::Color color{0.22f, 0.14f, 0.08f, 1};
    engine::TextAlign align = engine::TextAlign::center;
    bool bold = false;
};

// Moves and sizes an object that has a box already.
void set_box(engine::GameObject& o, const Box& box);
// The box an object's RectBox holds.
Box box_of(const engine::RectBox& r);

// A screen object with only its box (a group that places its children).
engine::GameObject& ui_group(engine::World& w, engine::GameObject& parent, std::string name, const Box& box);
// A screen object with a coloured card behind it.
engine::Image& ui_card(engine::World& w, engine::GameObject& parent, std::string name, const Box& box,
                       engine::Color color, float radius = 14);
// Text on the screen.
engine::Label& ui_label(engine::World& w, engine::GameObject& parent, std::string name, const Box& box,
                        std::string text, const TextStyle& style);
// A card with a button and its caption in a child "Text".
engine::Button& ui_button(engine::World& w, engine::GameObject& parent, std::string name, const Box& box,
                          std::string caption, engine::Color color, const TextStyle& caption_style);
// A card that stays active while closed: its panel group starts closed (alpha 0, not interactable,
// letting touches through), so the components on and under it run every frame.
engine::PanelGroup& ui_panel(engine::World& w, engine::GameObject& parent, std::string name, const Box& box,
                             engine::Color color);
// A bar that fills from the left, on the screen.
engine::ProgressBar& ui_progress(engine::World& w, engine::GameObject& parent, std::string name, const Box& box);

// A world object with a sprite.
engine::Sprite& world_sprite(engine::World& w, engine::GameObject* parent, std::string name, engine::Vec3 at,
                             engine::Vec2 size, engine::Color color, engine::Shape shape, int layer);
// Text in the world.
engine::Label& world_label(engine::World& w, engine::GameObject* parent, std::string name, engine::Vec3 at,
                           std::string text, const TextStyle& style);
// A plain world object: a point or a group.
engine::GameObject& world_point(engine::World& w, engine::GameObject* parent, std::string name, engine::Vec3 at);

}  // namespace scenes
