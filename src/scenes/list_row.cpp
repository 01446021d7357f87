/*
 * Reads a row's rank from its label once, at start, and turns it into a position and a name.
 */
#include "scenes/list_row.h"

#include <charconv>
#include <string>

#include "engine/game_object.h"

namespace scenes {

void ListRowByRank::on_start() {
    auto* box = game_object().get<engine::RectBox>();
    if (box == nullptr || rank == nullptr) return;
    const std::string& t = rank->text();
    int r = 0;
    const auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), r);
    // Only a whole number from 1 up counts: "3" at a height of 36 gives y = -72 and "Row3", while
    // an empty text or "3rd" leaves the row as it was.
    if (err != std::errc{} || end != t.data() + t.size() || r < 1) return;
    box->anchored_position.y = -row_height * static_cast<float>(r - 1);
    game_object().set_name(std::string(kRowNamePrefix) + std::to_string(r));
}

}  // namespace scenes
