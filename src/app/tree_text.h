#pragma once

#include <string>

namespace engine {
class World;
class GameObject;
}

namespace app {

// The scene tree, one object a line, indented by depth: its path (what scripts address), shown,
// hidden or invisible (shown but faded out), and what it carries that a script can check
// (label and field texts, buttons and whether they can be pressed, slider values, tags).
std::string tree_text(const engine::World& world);

}  // namespace app
