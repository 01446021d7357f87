#include "app/game_scenes.h"

#if __has_include("scenes/register_scenes.h")
#include "scenes/register_scenes.h"
#define EMPIRE_SCENES_READY 1
#endif

#include "engine/world.h"

namespace app {

void register_game_scenes(engine::World& world) {
#ifdef EMPIRE_SCENES_READY
    scenes::register_scenes(world);
#else
    world.log().error("This build has no scenes");
#endif
}

}  // namespace app
