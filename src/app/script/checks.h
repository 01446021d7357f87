#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/script/command.h"
#include "engine/preference_store.h"

namespace engine {
class World;
class Log;
}

namespace app::script {

// What an expectation wanted and what the game had.
struct Check {
    bool passed = false;
    std::string expected;
    std::string found;
};

// The text of the Label (or else the TextField) on the object.
Check check_text(engine::World& world, const std::string& path, const std::string& text);
// Shown: active in the hierarchy and, on the screen, not faded out by a panel group.
Check check_shown(engine::World& world, const std::string& path, bool yes);
// A button that can be pressed; a slider or text field that takes input; an enabled collider.
Check check_enabled(engine::World& world, const std::string& path, bool yes);
// By the kind the key holds: an integer exactly, a float bit for bit (VALUE read as the
// nearest float, "NaN" for any NaN, or "0x" + 8 hex digits for a bit pattern), a text byte
// for byte. A quoted VALUE is always a text. With a tolerance the key must hold a float within
// that distance of VALUE.
Check check_key(const engine::PreferenceStore& store, const Command& c);
// An entry with exactly this text among the log entries from `from` on.
Check check_log(const engine::Log& log, std::size_t from, const std::string& text);
// Exactly `times` entries with this text among the log entries from `from` on.
Check check_log_count(const engine::Log& log, std::size_t from, const std::string& text, long times);

// The keyboard's focus is on the object at the path ("none": nothing holds a shown focus).
Check check_focus(engine::World& world, const std::string& path);

// "integer 5", "float 0.1 (0x3dcccccd)", "text \"Kaido\"", "absent".
std::string describe_value(const engine::StoredValue* v);

}  // namespace app::script
