#pragma once

namespace engine {
class World;
}

namespace scenes {

// The game scene's keys of our own, put on the objects they press: H on both fields' crops (each
// ready field harvested as its own tap), 1 to 5 on the bottom bar's buttons, left to right.
void add_key_shortcuts(engine::World& w);

}  // namespace scenes
