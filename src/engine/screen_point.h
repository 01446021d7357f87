#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

class World;
class GameObject;

// The object at a path from the root, as World::find_path resolves it (shown or not). On a miss,
// *why says how far the path got and what is there instead.
GameObject* object_at(const World& world, std::string_view path, std::string* why);

// Where a finger touches the object: the centre of its rect for screen objects, the active
// camera's view of its position for world objects. Nothing (and *why) when it has no place.
// Whether a player sees the object: shown in the hierarchy and, on the screen, not faded out by
// a panel group.
bool seen(const GameObject& object);

std::optional<Vec2> screen_point(World& world, const GameObject& object, std::string* why);

}  // namespace engine
