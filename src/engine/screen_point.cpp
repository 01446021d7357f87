/*
 * Finds objects by path and works out where on the screen to touch them. A lookup or placement
 * that fails explains itself in *why, naming the objects that do exist or the position that was
 * out of bounds.
 */
#include "engine/screen_point.h"

#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace engine {

namespace {

// Lists at most twelve live names: a thirteenth becomes ", ..." and ends the list. Destroyed
// objects are skipped before counting, so they use up no place.
std::string names_of(const std::vector<engine::GameObject*>& objects) {
    std::string out;
    int shown = 0;
    for (const engine::GameObject* o : objects) {
        if (o->destroyed()) continue;
        if (shown++ == 12) {
            out += ", ...";
            break;
        }
        if (!out.empty()) out += ", ";
        out += o->name();
    }
    return out.empty() ? "nothing" : out;
}

}  // namespace

// Group alpha is asked only of screen objects; a world object is seen as soon as it is active in
// the hierarchy.
bool seen(const engine::GameObject& object) {
    if (!object.active_in_hierarchy()) return false;
    return !engine::on_screen(object) || engine::group_alpha(object) > 0;
}

engine::GameObject* object_at(const engine::World& world, std::string_view path, std::string* why) {
    if (engine::GameObject* o = world.find_path(path)) return o;
    // The walk below serves only the message, so a caller that passes null skips it.
    if (why == nullptr) return nullptr;
    // Walk down as far as the path goes, to say where it stops.
    std::string_view rest = path;
    std::string reached;
    const std::vector<engine::GameObject*>* level = &world.roots();
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        // Without a slash the position is npos and substr() takes the whole rest as the last name.
        const std::string_view name = rest.substr(0, slash);
        const engine::GameObject* next = nullptr;
        for (const engine::GameObject* o : *level) {
            if (o->name() == name && !o->destroyed()) next = o;
        }
        // For "A/B/C" where B is missing, the message reads "no object at A/B/C: A holds " and
        // then the names of A's children; if A itself is missing, the roots are listed.
        if (next == nullptr) {
            *why = "no object at " + std::string(path) + ": " +
                   (reached.empty() ? "the roots are " : reached + " holds ") + names_of(*level);
            return nullptr;
        }
        reached = reached.empty() ? std::string(name) : reached + "/" + std::string(name);
        level = &next->children();
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    *why = "no object at " + std::string(path);
    // Reached for an empty path, or when the walk finds each name although find_path() gave
    // nothing.
    return nullptr;
}

// Writes to *why on each failure without testing it, so unlike object_at() it needs a real string.
std::optional<engine::Vec2> screen_point(engine::World& world, const engine::GameObject& object, std::string* why) {
    engine::Vec2 at{};
    if (engine::on_screen(object)) {
        const engine::ScreenRect r = engine::screen_rect(object);
        if (r.w <= 0 || r.h <= 0) {
            *why = object.path() + " has no rect on the screen";
            return std::nullopt;
        }
        at = r.center();
    } else {
        // The input router's idea of the active camera, so the finger lands where routing looks.
        const engine::Camera* cam = world.input().active_camera();
        if (cam == nullptr) {
            *why = "no camera is active to see " + object.path() + " through";
            return std::nullopt;
        }
        const engine::Vec3 p = object.position();
        at = cam->world_to_screen({p.x, p.y}, world.screen_size());
    }
    const engine::Vec2 size = world.screen_size();
    // The edges themselves count as on the screen: x equal to the width still passes.
    if (at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y) {
        *why = object.path() + " is off the screen (at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
        return std::nullopt;
    }
    return at;
}

}  // namespace engine
