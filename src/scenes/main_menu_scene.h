#pragma once

namespace engine {
class World;
}

namespace scenes {

// The main menu: the name panel of a first start, and the profile holder that carries the name
// into the game scene. A later start goes straight on to the game scene.
void build_main_menu_scene(engine::World& w);

}  // namespace scenes
