#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/preference_store.h"

namespace save {

// The saved game as a JSON document: what `empire dump` prints, what export-save writes and
// import-save reads, and what the settings panel exports and imports on every platform. It
// keeps every key's kind and exact value:
//
//   {"format": "empire-save", "version": 1, "entries": [
//     {"key": "RemoveCreateUsername", "kind": "integer", "value": 1},
//     {"key": "TotalWeat", "kind": "float", "value": 60.0, "bits": "0x42700000"},
//     {"key": "Username", "kind": "text", "value": "Kaido"},
//     {"key": "Odd", "kind": "text", "base64": "/w=="}]}
//
// Entries are sorted by key. A float's "bits" is its 32-bit pattern and decides; "value" is the
// same number for people (a JSON number that reads back as exactly that float, or "NaN",
// "Infinity", "-Infinity"). A text (and a key) is a JSON string when it is valid UTF-8, else
// "base64" ("key_base64") holds its bytes.
std::string save_to_json(const std::vector<engine::StoreEntry>& entries);

// Reads and checks the whole document. Nothing (and *why, naming the first problem and the entry
// it is in) when anything is wrong. Checked: the format and version, every entry's members (none
// missing, none unknown), kinds, integer range, a float's value and bits agreeing, base64,
// duplicate keys. Never throws: the page's build has no exceptions.
std::optional<std::vector<engine::StoreEntry>> save_from_json(std::string_view text, std::string* why);

}  // namespace save
