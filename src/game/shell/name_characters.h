#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct StoreEntry;
}

namespace game {

// A name without control characters: C0 (NUL, tab, newline, escape...), DEL and C1 go; every
// other character stays as its bytes are (joiners and direction marks included, which emoji
// sequences and right-to-left names need), and bytes that are no UTF-8 are left for the
// drawing to show as it can.
std::string without_control_characters(std::string_view utf8);

// An imported save's name made such a name; every other entry keeps its bytes exactly.
void clean_imported_name(std::vector<engine::StoreEntry>& entries);

}  // namespace game
