#include "drawing/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "drawing/layout_probe.h"
#include "drawing/mute_button.h"
#include "drawing/renderer.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace drawing {

namespace {

using engine::ScreenRect;

// A fill at least this opaque hides what it is drawn over (the dim under a menu is 0.45).
constexpr float kCovering = 0.4f;
// Half a CSS pixel of slack for rounding.
constexpr float kSlack = 0.5f;

struct Hit {
    std::string name;
    ScreenRect area;  // CSS px
    int layer = -1;   // a world collider's; -1 on the screen. Only hit areas of one layer compete.
};

// Body text, as a reader meets it: a paragraph of three lines or more, or two long lines (a name
// wrapped in a narrow slot is a label).
bool is_paragraph(int lines, float width_px) { return lines >= 3 || (lines == 2 && width_px >= 240); }

float overlap(const ScreenRect& a, const ScreenRect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack ? w * h : 0;
}

ScreenRect scaled(const ScreenRect& r, float k) { return {r.x * k, r.y * k, r.w * k, r.h * k}; }

std::string px(float v) {
    std::ostringstream s;
    s.precision(1);
    s << std::fixed << v;
    return s.str();
}

std::string box_text(const ScreenRect& r) {
    return "(" + px(r.x) + ", " + px(r.y) + ") " + px(r.w) + "x" + px(r.h);
}

bool outside(const ScreenRect& r, float w, float h) {
    return r.x < -kSlack || r.y < -kSlack || r.x + r.w > w + kSlack || r.y + r.h > h + kSlack;
}

// Every control a tap at its centre reaches: shown, enabled, on top there.
std::vector<Hit> reachable_controls(engine::World& world, float css_per_unit) {
    std::vector<Hit> hits;
    for (engine::GameObject* o : world.objects()) {
        if (!engine::on_screen(*o) || !engine::is_control(*o) || !o->active_in_hierarchy()) continue;
        if (engine::group_alpha(*o) <= 0.002f || !engine::groups_block(*o)) continue;
        if (const auto* b = o->get<engine::Button>(); b != nullptr && !b->clickable()) continue;
        const ScreenRect r = engine::screen_rect(*o);
        if (r.w <= 0 || r.h <= 0) continue;
        if (world.input().screen_control_at(r.center()) != o) continue;
        hits.push_back({o->path(), scaled(engine::hit_rect(*o), css_per_unit)});
    }
    // What a tap reaches in the world (a field, a building, a barracks' buttons), where no screen
    // control lies over it; not the ground, which takes every other tap.
    if (const engine::Camera* cam = world.input().active_camera()) {
        const engine::Vec2 screen = world.screen_size();
        const float ppu = cam->pixels_per_unit(screen);
        for (engine::GameObject* o : world.objects()) {
            const auto* c = o->get<engine::Collider>();
            if (c == nullptr || c->layer <= 0 || !c->enabled() || !o->active_in_hierarchy() || engine::on_screen(*o)) continue;
            const engine::Vec2 at = cam->world_to_screen({o->position().x, o->position().y}, screen);
            if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) continue;
            if (world.input().screen_control_at(at) != nullptr || world.input().world_collider_at(at) != o) continue;
            const engine::Vec2 s = c->hit_size(world.min_hit_size() / ppu);
            const ScreenRect reach{at.x - s.x * ppu / 2, at.y - s.y * ppu / 2, s.x * ppu, s.y * ppu};
            hits.push_back({o->path(), scaled(reach, css_per_unit), c->layer});
        }
    }
    // The front end's sound switch, in the top-right corner of every scene.
    const ScreenRect mute = engine::grown_to(mute_button_rect(world.screen_size()), world.min_hit_size());
    hits.push_back({"the sound switch", scaled(mute, css_per_unit)});
    return hits;
}

}  // namespace

std::string LayoutFindings::text() const {
    std::string s = std::to_string(faults.size()) + " fault" + (faults.size() == 1 ? "" : "s") + ":";
    for (const std::string& f : faults) s += "\n    " + f;
    return s;
}

std::string LayoutFindings::summary() const {
    std::string s = "smallest text " + px(smallest_text) + " px (" + smallest_text_is + "), smallest hit area " +
                    px(smallest_hit) + " px (" + smallest_hit_is + ")";
    if (smallest_world_text > 0) s += ", smallest world text " + px(smallest_world_text) + " px (" + smallest_world_text_is + ")";
    return s;
}

LayoutFindings audit_layout(engine::World& world, Painter& fonts, float css_width, float device_scale) {
    LayoutFindings found;
    const engine::Vec2 screen = world.screen_size();
    const float css_per_unit = screen.x > 0 ? css_width / screen.x : 1;
    const float css_w = screen.x * css_per_unit, css_h = screen.y * css_per_unit;

    LayoutProbe probe(fonts);
    probe_screen(world, probe);
    const std::vector<LayoutProbe::Text>& texts = probe.texts;
    const std::vector<LayoutProbe::Fill>& fills = probe.fills;

    // Texts: their size, whether they fit the screen, and whether two of them overlap. A text
    // under a later card or dim is not shown, and one clipped away by its scroll view neither.
    struct Shown {
        std::string text;
        ScreenRect box;  // CSS px
    };
    std::vector<Shown> shown;
    for (const auto& t : texts) {
        if (t.clipped_away) continue;
        const engine::Vec2 c = t.box.center();
        const bool covered = std::any_of(fills.begin(), fills.end(), [&](const LayoutProbe::Fill& f) {
            return f.order > t.order && f.alpha >= kCovering && f.box.contains(c);
        });
        if (covered) continue;
        const float size = t.px / device_scale;
        const ScreenRect box = scaled(t.box, css_per_unit);
        // A line's box holds the font's leading above and below its letters: boxes that meet
        // only there do not put letters over letters.
        const float leading = std::min(0.12f * size, box.h / 4);
        const ScreenRect letters{box.x, box.y + leading, box.w, box.h - 2 * leading};
        const std::string what = "\"" + t.first_line + "\"";
        const float least = is_paragraph(t.lines, box.w) ? kMinBodyTextPx : kMinTextPx;
        if (size < least - 0.01f) {
            found.faults.push_back("text " + what + " is " + px(size) + " px high (at least " + px(least) + ")");
        }
        if (found.smallest_text == 0 || size < found.smallest_text) {
            found.smallest_text = size;
            found.smallest_text_is = what;
        }
        if (outside(box, css_w, css_h)) found.faults.push_back("text " + what + " lies outside the screen: " + box_text(box));
        for (const Shown& s : shown) {
            if (overlap(s.box, letters) > 0) found.faults.push_back("texts " + s.text + " and " + what + " overlap");
        }
        shown.push_back({what, letters});
    }

    // The world's labels in view, not under a card or a bar.
    if (const engine::Camera* cam = world.input().active_camera()) {
        const float k = world_label_scale(*cam, screen);
        for (engine::GameObject* o : world.objects()) {
            const auto* l = o->get<engine::Label>();
            if (l == nullptr || engine::on_screen(*o) || !o->active_in_hierarchy() || l->text().empty() || l->color.a <= 0) continue;
            const engine::Vec2 at = cam->world_to_screen({o->position().x, o->position().y}, screen);
            if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) continue;
            const bool covered = std::any_of(fills.begin(), fills.end(), [&](const LayoutProbe::Fill& f) {
                return f.alpha >= kCovering && f.box.contains(at);
            });
            if (covered) continue;
            const float size = l->font_size * k * css_per_unit;
            if (size < kMinTextPx - 0.01f) {
                found.faults.push_back("world text \"" + l->text() + "\" is " + px(size) + " px high (at least " +
                                       px(kMinTextPx) + ")");
            }
            if (found.smallest_world_text == 0 || size < found.smallest_world_text) {
                found.smallest_world_text = size;
                found.smallest_world_text_is = "\"" + l->text() + "\"";
            }
        }
    }

    // Controls: the hit area's size and its neighbours'.
    const std::vector<Hit> hits = reachable_controls(world, css_per_unit);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const Hit& h = hits[i];
        const float side = std::min(h.area.w, h.area.h);
        if (side < kMinHitPx - 0.01f) {
            found.faults.push_back(h.name + " answers taps in " + px(h.area.w) + "x" + px(h.area.h) + " px (at least " +
                                   px(kMinHitPx) + " each way)");
        }
        if (found.smallest_hit == 0 || side < found.smallest_hit) {
            found.smallest_hit = side;
            found.smallest_hit_is = h.name;
        }
        // What is drawn must be on the screen; the hit area may reach past its edge.
        for (std::size_t j = 0; j < i; ++j) {
            if (hits[j].layer == h.layer && overlap(hits[j].area, h.area) > 0) {
                found.faults.push_back("the hit areas of " + hits[j].name + " and " + h.name + " overlap");
            }
        }
    }
    for (engine::GameObject* o : world.objects()) {
        if (!engine::on_screen(*o) || !engine::is_control(*o) || !o->active_in_hierarchy()) continue;
        if (engine::group_alpha(*o) <= 0.002f || !engine::groups_block(*o)) continue;
        const ScreenRect r = scaled(engine::screen_rect(*o), css_per_unit);
        if (r.w > 0 && outside(r, css_w, css_h)) found.faults.push_back(o->path() + " lies outside the screen: " + box_text(r));
    }
    return found;
}

}  // namespace drawing
