#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {
class World;
class GameObject;
}

namespace app::script {

// The object at a path from the root, as World::find_path resolves it (shown or not). On a miss,
// *why says how far the path got and what is there instead.
engine::GameObject* object_at(const engine::World& world, std::string_view path, std::string* why);

// Where a finger touches the object: the centre of its rect for screen objects, the active
// camera's view of its position for world objects. Nothing (and *why) when it has no place.
std::optional<engine::Vec2> screen_point(engine::World& world, const engine::GameObject& object, std::string* why);

}  // namespace app::script
