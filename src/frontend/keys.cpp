/*
 * Turns key names into key presses and sends presses into the world, with one test of characters
 * serving both.
 */
#include "frontend/keys.h"

#include <array>
#include <utility>

#include "engine/input.h"
#include "engine/world.h"
#include "frontend/pointer_input.h"

namespace frontend {

void press_key(engine::World& world, const engine::KeyPress& key) {
    if (key.key == engine::Key::escape) {
        // Escape reaches the input routing only when no panel was closed, so one press does not do
        // both.
        if (!close_top_panel(world)) world.input().key(key);
    } else if (key.key == engine::Key::backspace) {
        world.input().backspace();
    } else if (key.key != engine::Key::character || is_game_character(key.character)) {
        world.input().key(key);
    }
}

bool is_game_character(char c) { return c == 'h' || (c >= '1' && c <= '5'); }

std::optional<engine::KeyPress> key_named(std::string_view name) {
    using engine::Key;
    static constexpr std::array<std::pair<std::string_view, Key>, 14> kNames{{
        {"Tab", Key::tab},
        {"Enter", Key::enter},
        {"Space", Key::space},
        {"Escape", Key::escape},
        {"Backspace", Key::backspace},
        {"Up", Key::up},
        {"Down", Key::down},
        {"Left", Key::left},
        {"Right", Key::right},
        {"PageUp", Key::page_up},
        {"PageDown", Key::page_down},
        {"Plus", Key::zoom_in},
        {"Minus", Key::zoom_out},
        {"Shift+Tab", Key::tab},
    }};
    for (const auto& [n, k] : kNames) {
        // Tab and Shift+Tab share one Key, so the flag that tells them apart is taken from the
        // name.
        if (n == name) return engine::KeyPress{k, name == "Shift+Tab", 0};
    }
    if (name.size() == 1) {
        char c = name[0];
        // Folded first, as the test below knows only the lower case: "H" becomes 'h' and passes,
        // while "6" gives nothing.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (is_game_character(c)) return engine::KeyPress{Key::character, false, c};
    }
    return std::nullopt;
}

}  // namespace frontend
