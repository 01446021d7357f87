/*
 * Writes a text picture of the scene by walking the live roots and their children depth first.
 * Each visited object gives one line, and a hidden parent does not stop the descent, so its
 * children are listed too. After the path and the visibility come marks for what the object
 * carries, set apart by two spaces and in a fixed order.
 */
#include "app/tree_text.h"

#include "save/float_text.h"
#include "save/text_bytes.h"
#include "engine/screen_point.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace app {

namespace {

void describe(const engine::GameObject& o, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += o.path();
    // Inactivity is tested first, so an object switched off itself or through a parent reads
    // hidden; invisible is left for active ones that engine::seen rejects.
    if (!o.active_in_hierarchy()) {
        out += "  hidden";
    } else if (!engine::seen(o)) {
        out += "  invisible";
    } else {
        out += "  shown";
    }
    if (!o.tag().empty()) out += "  tag " + save::quote_bytes(o.tag());
    if (const auto* l = o.get<engine::Label>()) out += "  label " + save::quote_bytes(l->text());
    if (const auto* f = o.get<engine::TextField>()) out += "  field " + save::quote_bytes(f->text());
    if (const auto* b = o.get<engine::Button>()) out += b->clickable() ? "  button" : "  button (disabled)";
    if (const auto* s = o.get<engine::Slider>()) {
        out += "  slider " + save::shortest_float_text(s->value()) + " of " + save::shortest_float_text(s->min_value) + ".." +
               save::shortest_float_text(s->max_value);
    }
    if (const auto* g = o.get<engine::PanelGroup>()) {
        out += "  group alpha " + save::shortest_float_text(g->alpha) + (g->blocks_raycasts ? " blocking" : "");
    }
    if (o.get<engine::Collider>() != nullptr) out += "  collider";
    if (o.get<engine::Camera>() != nullptr) out += "  camera";
    // The mark needs both: the focus is on this object and is currently shown.
    if (const engine::KeyFocus& f = o.world().input().focus(); f.shown() && f.focused() == &o) out += "  focused";
    out += '\n';
    for (const engine::GameObject* c : o.children()) describe(*c, depth + 1, out);
}

}  // namespace

std::string tree_text(const engine::World& world) {
    std::string out = "scene " + save::quote_bytes(world.scene_name()) + "\n";
    for (const engine::GameObject* r : world.roots()) {
        // A destroyed root that is still listed is skipped with its whole subtree.
        if (!r->destroyed()) describe(*r, 0, out);
    }
    return out;
}

}  // namespace app
