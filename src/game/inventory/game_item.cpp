#include "game/inventory/game_item.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {

using Json = nlohmann::ordered_json;

ItemMap::iterator ItemMap::find(std::string_view id) {
    return std::find_if(entries_.begin(), entries_.end(), [id](const value_type& e) { return e.first == id; });
}

ItemMap::const_iterator ItemMap::find(std::string_view id) const {
    return std::find_if(entries_.begin(), entries_.end(), [id](const value_type& e) { return e.first == id; });
}

const GameItem& ItemMap::at(std::string_view id) const {
    auto it = find(id);
    // No exceptions in the game (it builds for the browser without them): a missing id reads as
    // an item that nobody holds.
    static const GameItem kNone{};
    return it == end() ? kNone : it->second;
}

GameItem& ItemMap::operator[](const std::string& id) {
    auto it = find(id);
    if (it != end()) return it->second;
    return entries_.emplace_back(id, GameItem{}).second;
}

std::pair<ItemMap::iterator, bool> ItemMap::emplace(std::string id, GameItem item) {
    if (auto it = find(id); it != end()) return {it, false};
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

std::string InventoryData::to_json_text() const {
    Json list = Json::array();
    for (const GameItem& item : items) {
        Json record = Json::object();
        record["itemID"] = item.itemID;
        record["itemName"] = item.itemName;
        record["itemType"] = item.itemType;
        record["quantity"] = item.quantity;
        list.push_back(std::move(record));
    }
    Json root = Json::object();
    root["items"] = std::move(list);
    // Compact, and never throwing: a text that came from the save is valid UTF-8 already.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

bool read_text(const Json& record, const char* name, std::string& out, std::string& error) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_string()) {
        error = std::string("a record has no text \"") + name + "\"";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool read_count(const Json& record, std::int32_t& out, std::string& error) {
    auto it = record.find("quantity");
    if (it == record.end() || !it->is_number_integer()) {
        error = "a record has no whole number \"quantity\"";
        return false;
    }
    // Unsigned values above int64 would wrap in get<int64_t>; they are out of range anyway.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
        error = "a record's \"quantity\" is out of range";
        return false;
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        error = "a record's \"quantity\" is out of range";
        return false;
    }
    out = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace

std::optional<InventoryData> InventoryData::from_json_text(std::string_view text, std::string& error) {
    // The non-throwing parse: the game builds without exceptions for the browser.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "the text is not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    auto list = root.find("items");
    if (list == root.end() || !list->is_array()) {
        error = "the object has no list \"items\"";
        return std::nullopt;
    }
    InventoryData data;
    data.items.reserve(list->size());
    for (const Json& record : *list) {
        if (!record.is_object()) {
            error = "a record is not a JSON object";
            return std::nullopt;
        }
        GameItem item;
        if (!read_text(record, "itemID", item.itemID, error) || !read_text(record, "itemName", item.itemName, error) ||
            !read_text(record, "itemType", item.itemType, error) || !read_count(record, item.quantity, error)) {
            return std::nullopt;
        }
        data.items.push_back(std::move(item));
    }
    return data;
}

}  // namespace game
