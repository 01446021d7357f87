#pragma once

namespace engine {
class World;
}

namespace scenes {

// Builds the game scene "Game": the empire and map views, their cameras, the screen, and every
// reference between them (docs/scene.md has the tree).
void build_game_scene(engine::World& w);

}  // namespace scenes
