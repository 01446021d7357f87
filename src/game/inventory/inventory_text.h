#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/inventory/game_item.h"

namespace game {

// The saved text of an inventory (InventoryData::to_json_text, to the byte) kept with where each
// item's record stands in it, so that a change to one item writes its record again and moves
// what follows instead of making the whole text anew.
class InventoryText {
public:
    bool made() const { return made_; }
    void forget() {
        made_ = false;
        text_.clear();
        starts_.clear();
    }
    // The whole text of these items, in their order.
    void make(const ItemMap& items);
    // The record of the item at `place` (its place in the items) is written again; a place one
    // past the last adds it at the end.
    void set(std::size_t place, const GameItem& item);
    const std::string& text() const { return text_; }

private:
    static constexpr std::string_view kHead = "{\"items\":[", kTail = "]}";

    std::string text_;
    std::vector<std::size_t> starts_;  // where each record begins
    bool made_ = false;
};

}  // namespace game
