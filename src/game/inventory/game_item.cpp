#include "game/inventory/game_item.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace game {

using Json = nlohmann::ordered_json;

ItemMap::iterator ItemMap::find(std::string_view id) {
    auto it = index_.find(id);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
}

ItemMap::const_iterator ItemMap::find(std::string_view id) const {
    auto it = index_.find(id);
    return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(it->second);
}

const GameItem& ItemMap::at(std::string_view id) const {
    auto it = find(id);
    // No exceptions in the game (it builds for the browser without them): a missing id reads as
    // an item that nobody holds.
    static const GameItem kNone{};
    return it == end() ? kNone : it->second;
}

GameItem& ItemMap::operator[](const std::string& id) {
    return emplace(id, GameItem{}).first->second;
}

std::pair<ItemMap::iterator, bool> ItemMap::emplace(std::string id, GameItem item) {
    if (auto it = find(id); it != end()) return {it, false};
    index_.emplace(id, entries_.size());
    entries_.emplace_back(std::move(id), std::move(item));
    return {std::prev(entries_.end()), true};
}

GameItem::GameItem(std::string id, std::int32_t itemNumber, std::int32_t typeNumber, std::int32_t qty)
    : itemID(std::move(id)),
      itemName("Item" + std::to_string(itemNumber)),
      itemType("Type" + std::to_string(typeNumber)),
      quantity(qty) {}

std::string item_id(std::int32_t itemNumber) { return "item_" + std::to_string(itemNumber); }

InventoryData::InventoryData(const ItemMap& inventory) {
    items.reserve(inventory.size());
    for (const auto& [id, item] : inventory) items.push_back(item);
}

ItemMap InventoryData::ToDictionary() const {
    ItemMap map;
    // operator[] keeps the place of an id seen before and takes the later record's values.
    for (const GameItem& item : items) map[item.itemID] = item;
    return map;
}

namespace {

// A JSON string as the compact dump writes it. Most texts need no escape and are copied; any
// other goes through the JSON library, which never throws here (a byte that is no UTF-8 becomes
// U+FFFD).
void append_json_string(std::string& out, const std::string& s) {
    const bool plain = std::all_of(s.begin(), s.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b < 0x7f && c != '"' && c != '\\';
    });
    if (plain) {
        out += '"';
        out += s;
        out += '"';
    } else {
        out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

std::string item_record_text(const GameItem& item) {
    std::string out;
    out.reserve(64 + item.itemID.size() + item.itemName.size() + item.itemType.size());
    out += "{\"itemID\":";
    append_json_string(out, item.itemID);
    out += ",\"itemName\":";
    append_json_string(out, item.itemName);
    out += ",\"itemType\":";
    append_json_string(out, item.itemType);
    out += ",\"quantity\":";
    out += std::to_string(item.quantity);
    out += '}';
    return out;
}

std::string InventoryData::to_json_text() const {
    std::string out = "{\"items\":[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += item_record_text(items[i]);
    }
    out += "]}";
    return out;
}

}  // namespace game
