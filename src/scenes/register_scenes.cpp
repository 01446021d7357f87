/*
 * Ties each scene name to the function that builds it.
 */
#include "scenes/register_scenes.h"

#include <string>

#include "engine/world.h"
#include "game/shell/player_profile.h"
#include "scenes/game_scene.h"
#include "scenes/main_menu_scene.h"

namespace scenes {

// Changing one constant alone stops the build here, before the name step could ask for an
// unregistered scene.
static_assert(kGameScene == game::kGameSceneName, "the name step opens the game scene by this name");

void register_scenes(engine::World& world) {
    world.register_scene(std::string(kMainMenuScene), build_main_menu_scene);
    world.register_scene(std::string(kGameScene), build_game_scene);
}

}  // namespace scenes
