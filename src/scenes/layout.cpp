/*
 * Turns Box values into RectBox components and builds the basic screen and world objects the scene
 * is made of. Screen helpers stack up: ui_group creates the object and its box, ui_card adds an
 * image, and ui_button and ui_panel build on the card. World helpers start from world_point
 * instead and get a position but no box. Both kinds of label share one styling function.
 */
#include "scenes/layout.h"

namespace scenes {

// Size stays zero because the stretch of 1 on both axes takes it from the parent.
Box fill() { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1}}; }

// The same ay serves as anchor and pivot, so the bar lies inside the parent's edge: 1 for the top,
// 0 for the bottom. Only the width stretches; h is the real height.
Box across(float ay, float h) { return {{0.5f, ay}, {0.5f, ay}, {0, 0}, {0, h}, {1, 0}}; }

Box card(float x, float y, float w, float h) {
    Box b = centered(x, y, w, h);
    b.fit = true;
    return b;
}

// The box still stretches over the parent; w and h go only into fit_size, not into size.
Box fill_fitting(float w, float h) {
    Box b = fill();
    b.fit = true;
    b.fit_size = {w, h};
    return b;
}

namespace {

// Overwrites all seven values, so nothing of an earlier box survives. box_of reads the same seven
// back; a field added to one has to be added to the other, or a box saved and set again loses it.
void apply_box(engine::RectBox& r, const Box& box) {
    r.anchor = box.anchor;
    r.pivot = box.pivot;
    r.anchored_position = box.offset;
    r.size = box.size;
    r.stretch = box.stretch;
    r.fit = box.fit;
    r.fit_size = box.fit_size;
}

// Adds a RectBox without looking for one, so it is meant for objects just created; set_box is the
// one for objects that may have a box already.
engine::RectBox& place(engine::GameObject& o, const Box& box) {
    auto& r = o.add<engine::RectBox>();
    apply_box(r, box);
    return r;
}

}  // namespace

void set_box(engine::GameObject& o, const Box& box) {
    auto* r = o.get<engine::RectBox>();
    // The add runs only when there is no box yet, so calling this again moves the same RectBox.
    apply_box(r != nullptr ? *r : o.add<engine::RectBox>(), box);
}

Box box_of(const engine::RectBox& r) {
    Box b;
    b.anchor = r.anchor;
    b.pivot = r.pivot;
    b.offset = r.anchored_position;
    b.size = r.size;
    b.stretch = r.stretch;
    b.fit = r.fit;
    b.fit_size = r.fit_size;
    return b;
}

engine::GameObject& ui_group(engine::World& w, engine::GameObject& parent, std::string name, const Box& box) {
    engine::GameObject& o = w.create(std::move(name), &parent);
    place(o, box);
    return o;
}

engine::Image& ui_card(engine::World& w, engine::GameObject& parent, std::string name, const Box& box,
                       engine::Color color, float radius) {
    engine::GameObject& o = ui_group(w, parent, std::move(name), box);
    auto& img = o.add<engine::Image>();
    img.color = color;
    img.corner_radius = radius;
    return img;
}

namespace {

// One place that turns a text style into a label, for the screen and the world alike.
engine::Label& styled_label(engine::GameObject& o, std::string text, const TextStyle& style) {
    auto& l = o.add<engine::Label>();
    l.set_text(std::move(text));
    l.font_size = style.size;
    l.color = style.color;
    l.align = style.align;
    l.bold = style.bold;
    return l;
}

}  // namespace

engine::Label& ui_label(engine::World& w, engine::GameObject& parent, std::string name, const Box& box,
                        std::string text, const TextStyle& style) {
    engine::GameObject& o = ui_group(w, parent, std::move(name), box);
    return styled_label(o, std::move(text), style);
}

engine::Button& ui_button(engine::World& w, engine::GameObject& parent, std::string name, const Box& box,
                          std::string caption, engine::Color color, const TextStyle& caption_style) {
    engine::Image& img = ui_card(w, parent, std::move(name), box, color, 12);
    engine::GameObject& o = img.game_object();
    auto& b = o.add<engine::Button>();
    // The caption gets 6 units of margin on each side: a 180 wide button has a 168 wide label. The
    // width comes from size alone, so a box that is wide only by stretch would give a negative
    // one. The name "Text" matters, as the HUD finds the label by it to make room for an icon.
    ui_label(w, o, "Text", centered(0, 0, box.size.x - 12, box.size.y), std::move(caption), caption_style);
    return b;
}

engine::PanelGroup& ui_panel(engine::World& w, engine::GameObject& parent, std::string name, const Box& box,
                             engine::Color color) {
    engine::Image& img = ui_card(w, parent, std::move(name), box, color, 22);
    auto& g = img.game_object().add<engine::PanelGroup>();
    // Panels start closed, so building one shows nothing until something opens its group.
    g.close();
    return g;
}

engine::ProgressBar& ui_progress(engine::World& w, engine::GameObject& parent, std::string name, const Box& box) {
    engine::GameObject& o = ui_group(w, parent, std::move(name), box);
    auto& bar = o.add<engine::ProgressBar>();
    bar.fill = {0.98f, 0.78f, 0.22f, 1};
    bar.back = {0, 0, 0, 0.35f};
    return bar;
}

engine::Sprite& world_sprite(engine::World& w, engine::GameObject* parent, std::string name, engine::Vec3 at,
                             engine::Vec2 size, engine::Color color, engine::Shape shape, int layer) {
    engine::GameObject& o = world_point(w, parent, std::move(name), at);
    auto& s = o.add<engine::Sprite>();
    s.size = size;
    s.color = color;
    s.shape = shape;
    s.layer = layer;
    return s;
}

engine::Label& world_label(engine::World& w, engine::GameObject* parent, std::string name, engine::Vec3 at,
                           std::string text, const TextStyle& style) {
    engine::GameObject& o = world_point(w, parent, std::move(name), at);
    return styled_label(o, std::move(text), style);
}

engine::GameObject& world_point(engine::World& w, engine::GameObject* parent, std::string name, engine::Vec3 at) {
    engine::GameObject& o = w.create(std::move(name), parent);
    // The position is relative to the parent, so children move along with it.
    o.set_local_position(at);
    return o;
}

}  // namespace scenes
