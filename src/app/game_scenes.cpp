/*
 * Forwards a new world to the scene library's registration function.
 */
#include "app/game_scenes.h"

#include "scenes/register_scenes.h"

namespace app {

void register_game_scenes(engine::World& world) { scenes::register_scenes(world); }

}  // namespace app
