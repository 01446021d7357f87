#include "app/web/scene_mirror.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "drawing/viewport.h"
#include "engine/accessible.h"
#include "engine/input.h"
#include "engine/key_focus.h"
#include "engine/screen_point.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace platform::web {

namespace {

using engine::GameObject;
using Json = nlohmann::json;

std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool inside(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* a = &o; a != nullptr; a = a->parent()) {
        if (a == &ancestor) return true;
    }
    return false;
}

// "UsernameInputField" -> "Username input field": a name for what shows no text of its own.
std::string spoken(std::string_view name) {
    std::string s(name);
    if (s.ends_with("Button") && s.size() > 6) s.resize(s.size() - 6);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(s[i - 1]))) {
            out += ' ';
            out += static_cast<char>(std::tolower(c));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool label_shows(const engine::Label& l) {
    return engine::seen(l.game_object()) && l.color.a > 0 && !l.text().empty();
}

// The texts shown in the subtree, in the tree's order, skipping what is inside a button (its own
// name) unless the subtree is that button.
void texts(const GameObject& o, const GameObject& top, std::vector<std::string>& out, bool parts = false) {
    if (!o.active_self()) return;
    if (&o != &top && o.get<engine::Button>() != nullptr) return;
    // A dialog's own texts leave out the parts the mirror gives of their own.
    if (parts && &o != &top &&
        (o.get<engine::ScrollView>() != nullptr || o.get<engine::ListOfItems>() != nullptr ||
         o.get<engine::TextField>() != nullptr || o.get<engine::Announced>() != nullptr)) {
        return;
    }
    if (const auto* l = o.get<engine::Label>(); l != nullptr && label_shows(*l)) {
        // A lone symbol ("?" on an empty slot) is said by what the label is ("Empty").
        const bool symbol = l->text().size() == 1 && !std::isalnum(static_cast<unsigned char>(l->text()[0]));
        out.push_back(symbol ? spoken(o.name()) : l->text());
    }
    for (const GameObject* c : o.children()) texts(*c, top, out, parts);
}

std::string joined(const GameObject& o, bool parts = false) {
    std::vector<std::string> v;
    texts(o, o, v, parts);
    std::string s;
    for (const std::string& t : v) s += (s.empty() ? "" : " ") + t;
    return s;
}

std::string first_text(const GameObject& o) {
    std::vector<std::string> v;
    texts(o, o, v);
    return v.empty() ? std::string() : v.front();
}

// A thing in the world is named by its "Name" label ("Granary", "Wheat field"), its own or its
// parent's (a field's crop).
std::string world_name(const GameObject& o) {
    for (const GameObject* a = &o; a != nullptr; a = a->parent()) {
        if (const GameObject* n = a->child("Name")) {
            if (const auto* l = n->get<engine::Label>(); l != nullptr && !l->text().empty()) return l->text();
        }
    }
    return spoken(o.name());
}

std::string control_name(const GameObject& o, bool world) {
    if (world) return world_name(o);
    if (const auto* f = o.get<engine::TextField>(); f != nullptr && !f->placeholder.empty()) return f->placeholder;
    // A one-character label is a symbol ("X"), not a name: the control's own name says it.
    std::string t = first_text(o);
    return t.size() <= 1 ? spoken(o.name()) : t;
}

std::string panel_name(const GameObject& panel) {
    if (const GameObject* t = panel.child("Title")) {
        if (const auto* l = t->get<engine::Label>(); l != nullptr && label_shows(*l)) return l->text();
    }
    for (const GameObject* c : panel.children()) {
        if (c->name() != "Card") continue;
        if (const GameObject* t = c->child("Title")) {
            if (const auto* l = t->get<engine::Label>(); l != nullptr && label_shows(*l)) return l->text();
        }
    }
    std::string t = first_text(panel);
    return t.empty() ? spoken(panel.name()) : t;
}

struct Placed {
    const GameObject* object;
    Json item;
};

void put_box(Json& j, const engine::ScreenRect& r, const drawing::Viewport& view) {
    const engine::Vec2 tl = view.to_pixels({r.x, r.y + r.h});
    j["x"] = tl.x, j["y"] = tl.y, j["w"] = r.w * view.scale, j["h"] = r.h * view.scale;
}

// The innermost container an object is inside; -1 for none.
int container_of(const GameObject& o, const std::vector<Placed>& containers) {
    int best = -1;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        if (&o != containers[i].object && inside(o, *containers[i].object)) best = static_cast<int>(i);
    }
    return best;
}

bool holds_button(const GameObject& o) {
    if (!o.active_self()) return false;
    if (o.get<engine::Button>() != nullptr) return true;
    return std::any_of(o.children().begin(), o.children().end(), [](const GameObject* c) { return holds_button(*c); });
}

// The list's items: its shown children that a scroll view around it shows.
void list_items(const GameObject& list, std::vector<const GameObject*>& out) {
    const GameObject* view = nullptr;
    for (const GameObject* a = &list; a != nullptr && view == nullptr; a = a->parent()) {
        if (a->get<engine::ScrollView>() != nullptr) view = a;
    }
    for (const GameObject* c : list.children()) {
        if (!engine::seen(*c)) continue;
        if (view != nullptr && !engine::screen_rect(*view).contains(engine::screen_rect(*c).center())) continue;
        out.push_back(c);
    }
}

}  // namespace

bool SceneMirror::look(engine::World& world, const drawing::Viewport& view) {
    listen(world);
    engine::KeyFocus& focus = world.input().focus();
    // Containers first (panels, then lists and their items), each before what is inside it.
    std::vector<Placed> containers;
    std::vector<GameObject*> panels;
    focus.open_panels(panels);
    for (GameObject* o : world.objects()) {
        if (o->get<engine::DialogCard>() != nullptr && engine::seen(*o) && !o->destroyed()) panels.push_back(o);
    }
    for (const GameObject* p : panels) {
        Json j{{"id", p->path()}, {"role", "dialog"}, {"name", panel_name(*p)}, {"text", joined(*p, true)}};
        put_box(j, engine::screen_rect(*p), view);
        containers.push_back({p, std::move(j)});
    }
    for (const GameObject* o : world.objects()) {
        const auto* list = o->get<engine::ListOfItems>();
        if (list == nullptr || !engine::seen(*o) || o->destroyed()) continue;
        Json j{{"id", o->path()}, {"role", "list"}, {"name", list->name}};
        put_box(j, engine::screen_rect(*o), view);
        containers.push_back({o, std::move(j)});
        std::vector<const GameObject*> items;
        list_items(*o, items);
        for (const GameObject* it : items) {
            // An item that holds a control is named by it (a slot's item); the rest by their texts.
            Json i{{"id", it->path()}, {"role", "listitem"}, {"name", holds_button(*it) ? "" : joined(*it)}};
            put_box(i, engine::screen_rect(*it), view);
            containers.push_back({it, std::move(i)});
        }
    }
    Json items = Json::array();
    for (Placed& c : containers) {
        c.item["in"] = container_of(*c.object, containers);
        items.push_back(c.item);
    }
    // The texts that are no control, where they are drawn (what a moment shows is said instead).
    for (const GameObject* o : world.objects()) {
        if (o->get<engine::ShownText>() == nullptr || !engine::seen(*o) || o->destroyed()) continue;
        std::string t = joined(*o, true);
        if (t.empty()) continue;
        Json j{{"id", o->path()}, {"role", "line"}, {"name", std::move(t)}, {"in", container_of(*o, containers)}};
        put_box(j, engine::screen_rect(*o), view);
        items.push_back(std::move(j));
    }
    for (GameObject* o : focus.reachable()) {
        engine::ScreenRect r{};
        if (!focus.box_of(*o, r)) continue;
        const bool world_thing = !engine::on_screen(*o);
        Json j{{"id", o->path()}, {"name", control_name(*o, world_thing)}};
        if (const auto* s = o->get<engine::Slider>()) {
            j["role"] = "slider";
            j["min"] = s->min_value, j["max"] = s->max_value, j["value"] = s->value();
            j["step"] = s->whole_numbers ? 1.0f : (s->max_value - s->min_value) / 20;
        } else if (const auto* f = o->get<engine::TextField>()) {
            j["role"] = "textbox";
            j["value"] = f->text();
            j["typing"] = world.input().focused_field() == f;
        } else if (o->get<engine::ScrollView>() != nullptr && o->get<engine::Button>() == nullptr) {
            // A text that scrolls (the rules): read whole, as the lines it holds.
            j["role"] = "text";
            j["name"] = spoken(o->name());
            j["text"] = joined(*o);
        } else {
            j["role"] = "button";
        }
        put_box(j, r, view);
        j["in"] = container_of(*o, containers);
        items.push_back(std::move(j));
    }
    // Buttons shown but not to be pressed yet (OK before the rules are read): there, and dimmed.
    const engine::Vec2 screen = world.screen_size();
    for (const GameObject* o : world.objects()) {
        const auto* b = o->get<engine::Button>();
        if (b == nullptr || b->clickable() || !engine::on_screen(*o) || !engine::seen(*o) || o->destroyed()) continue;
        if (o->get<engine::RectBox>() == nullptr || !engine::groups_block(*o)) continue;
        const engine::ScreenRect r = engine::screen_rect(*o);
        const engine::Vec2 at = r.center();
        if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) continue;
        const GameObject* hit = world.input().screen_control_at(at);
        if (hit == nullptr || !inside(*hit, *o)) continue;
        Json j{{"id", o->path()}, {"name", control_name(*o, false)}, {"role", "button"}, {"disabled", true}};
        put_box(j, r, view);
        j["in"] = container_of(*o, containers);
        items.push_back(std::move(j));
    }
    const engine::GameObject* focused = focus.shown() ? focus.focused() : nullptr;
    Json all{{"items", std::move(items)}, {"focus", focused != nullptr ? Json(focused->path()) : Json()}};
    std::string now = dump(all);
    if (now == controls_) return !said_.empty();
    controls_ = std::move(now);
    ++version_;
    return true;
}

void SceneMirror::listen(engine::World& world) {
    for (GameObject* o : world.objects()) {
        auto* a = o->get<engine::Announced>();
        if (a == nullptr) continue;
        std::string now = engine::seen(*o) && !o->destroyed() ? joined(*o) : std::string();
        if (now == a->told) continue;
        a->told = now;
        if (now.empty()) continue;
        said_.push_back(a->prefix.empty() ? now : a->prefix + " " + now);
        ++version_;
    }
}

std::string SceneMirror::take() {
    Json said = Json::array();
    for (std::string& s : said_) said.push_back(std::move(s));
    said_.clear();
    // The controls' object, opened again for what was said.
    std::string out = controls_.empty() ? std::string("{\"items\":[],\"focus\":null") : controls_.substr(0, controls_.size() - 1);
    return out + ",\"said\":" + dump(said) + "}";
}

}  // namespace platform::web
