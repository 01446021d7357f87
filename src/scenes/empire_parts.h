#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/world.h"
#include "scenes/game_parts.h"
#include "scenes/scene_data.h"

// What the empire view is made of, one builder for each kind of thing that stands in a slot of
// the meadow (scene_data.h). The view builds its own from the tables; a test builds one more in a
// free slot to see that it has room.
namespace scenes {

Field build_field(engine::World& w, engine::GameObject& empire, std::string name, engine::Vec3 at,
                  engine::Color crop_color, std::string title);
Barracks build_barracks(engine::World& w, engine::GameObject& empire, const data::BarracksLook& look);
ResourceBuilding build_resource_building(engine::World& w, engine::GameObject& empire, std::string name,
                                         engine::Vec3 at, engine::Color color, std::string title);

}  // namespace scenes
