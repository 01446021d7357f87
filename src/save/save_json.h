#pragma once

#include <cstdint>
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

// The largest save file an import reads. A game's save is a few kilobytes; the bound is for the
// page, which holds the whole file and what it reads from it in a wasm32 module's memory. An
// export that would write a larger file refuses, so that whatever is exported can come back.
inline constexpr std::uint64_t kMaxFileBytes = 64u << 20;
// Empty when a save file of `bytes` is not too large to import; else why it is, as "it is N
// bytes, more than the 64 MiB a save file may be". `limit` is kMaxFileBytes but in tests.
std::string size_problem(std::uint64_t bytes, std::uint64_t limit = kMaxFileBytes);

// save_to_json() for a file that is to be imported again: nothing (and *why) when it would be
// larger than an import takes.
std::optional<std::string> save_file_json(const std::vector<engine::StoreEntry>& entries, std::string* why,
                                          std::uint64_t limit = kMaxFileBytes);

// Reads and checks the whole document. Nothing (and *why, naming the first problem and the entry
// it is in) when anything is wrong. Checked: the size (size_problem()), the format and version, every entry's members (none
// missing, none unknown), kinds, integer range, a float's value and bits agreeing, base64,
// duplicate keys. Never throws: the page's build has no exceptions.
std::optional<std::vector<engine::StoreEntry>> save_from_json(std::string_view text, std::string* why,
                                                              std::uint64_t limit = kMaxFileBytes);

}  // namespace save
