#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/format.h"

namespace engine {
class Clock;
class Log;
class PreferenceStore;
class World;
}

namespace frontend {

// The game as every front end starts it: a world on the save and the clock, numbers in the
// player's style, the scenes registered and the first scene asked for (it loads in the next frame).
std::unique_ptr<engine::World> start_world(engine::PreferenceStore& store, const engine::Clock& clock, engine::Log& log,
                                           const engine::NumberStyle& style,
                                           const std::function<void(engine::World&)>& register_scenes,
                                           std::string_view first_scene);

}  // namespace frontend
