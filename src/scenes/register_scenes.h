#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace scenes {

// The scene the application opens first, and the game scene it leads to.
inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kGameScene = "Game";

// Registers both scenes on the world; the caller then loads kMainMenuScene.
void register_scenes(engine::World& world);

}  // namespace scenes
