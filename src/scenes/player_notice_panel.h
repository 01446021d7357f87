#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// The notice for the player (game::PlayerNotice), the same in both scenes: built last but the
// view switch's cover on the scene's canvas, so it sits above every other panel and Escape closes
// it first.
engine::GameObject& build_player_notice(engine::World& w, engine::GameObject& canvas);

}  // namespace scenes
