/*
 * Builds a world ready for its first frame and hands its ownership to the caller.
 */
#include "frontend/game_start.h"

#include <string>

#include "engine/world.h"

namespace frontend {

std::unique_ptr<engine::World> start_world(engine::PreferenceStore& store, const engine::Clock& clock, engine::Log& log,
                                           const engine::NumberStyle& style,
                                           const std::function<void(engine::World&)>& register_scenes,
                                           std::string_view first_scene) {
    auto world = std::make_unique<engine::World>(store, clock, log);
    world->number_style() = style;
    // An empty function is skipped, as calling it would throw; scenes are registered before the
    // first is asked for by name.
    if (register_scenes) register_scenes(*world);
    world->load_scene(std::string(first_scene));
    return world;
}

}  // namespace frontend
