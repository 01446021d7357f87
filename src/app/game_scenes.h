#pragma once

namespace engine {
class World;
}

namespace app {

// Registers the game's scenes (the main menu, opened first, and "Game") on a new world.
void register_game_scenes(engine::World& world);

}  // namespace app
