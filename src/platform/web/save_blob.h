#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/preference_store.h"

namespace platform::web {

// The saved game as the page keeps it between visits: every entry with its kind and exact value
// (a float by its bit pattern, a text as its bytes), in a plain form that a damaged copy cannot
// be mistaken for:
//
//   empire-save 1\n
//   i 20 RemoveCreateUsername 1\n
//   f 9 TotalWeat 45160000\n
//   t 8 Username 5 Kaido\n
std::string encode_save(const std::vector<engine::StoreEntry>& entries);
// One entry's line, and the first line: the browser store keeps each key's line as its record, so
// that the header and the records in key order are the whole save in this form.
std::string encode_entry(const engine::StoreEntry& entry);
std::string save_header();

// Nothing (and *why) when the blob is not exactly such a save: a cut, a stray byte, a bad number.
std::optional<std::vector<engine::StoreEntry>> decode_save(std::string_view blob, std::string* why);
// One record of the page's store alone: nothing unless it is exactly one whole entry of `key`.
std::optional<engine::StoreEntry> decode_record(std::string_view key, std::string_view record);

}  // namespace platform::web
