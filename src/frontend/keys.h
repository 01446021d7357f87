#pragma once

#include <optional>
#include <string_view>

#include "engine/keys.h"

namespace engine {
class World;
}

namespace frontend {

// A key into the game, the same from the window, the page and a scenario script: Escape closes
// the panel on top as its close button would (and else lets the focus go), Backspace deletes in
// the focused field, every other key goes to the engine's routing.
void press_key(engine::World& world, const engine::KeyPress& key);

// The keys of our own: H harvests, 1 to 5 the bottom bar's buttons (scenes put them on objects
// as engine::KeyShortcut); a character that is none of them is no key of the game.
bool is_game_character(char c);

// A key by the name a script writes (and the README lists): Tab, Shift+Tab, Enter, Space,
// Escape, Backspace, Up, Down, Left, Right, PageUp, PageDown, Plus, Minus, and a letter or digit
// of our own (H, 1 to 5). Nothing for any other name.
std::optional<engine::KeyPress> key_named(std::string_view name);

}  // namespace frontend
