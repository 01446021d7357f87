/*
 * Copies a name byte by byte without its control characters, and applies this in place to the
 * username in a list of store entries.
 */
#include "game/shell/name_characters.h"

#include <variant>

#include "engine/preference_store.h"
#include "game/rules/keys.h"

namespace game {

std::string without_control_characters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, because where plain char is signed the bytes from 0x80 up would be negative
        // and dropped by the test below 0x20.
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F) continue;
        // U+0080..U+009F are 0xC2 0x80..0x9F.
        if (c == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                // Steps over the second byte too: C2 85 goes whole, while C2 A9 is out of range
                // and keeps both bytes.
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

void clean_imported_name(std::vector<engine::StoreEntry>& entries) {
    for (engine::StoreEntry& e : entries) {
        if (e.key != keys::kUsername) continue;
        // A username entry holding another type than a string stays as it is.
        if (auto* name = std::get_if<std::string>(&e.value)) *name = without_control_characters(*name);
    }
}

}  // namespace game
