#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// One held item: an id ("item_N"), a name and a type derived from its number, and a count.
struct GameItem {
    std::string itemID;
    std::string itemName;
    std::string itemType;
    std::int32_t quantity = 0;

    GameItem() = default;
    GameItem(std::string id, std::int32_t itemNumber, std::int32_t typeNumber, std::int32_t qty);

    bool operator==(const GameItem&) const = default;
};

// Items cycle through four types: 1, 5, 9, 13 are Type1 and so on. The remainder keeps the sign of
// the dividend, as the saved items have always been typed (item 0 is Type0).
constexpr std::int32_t item_type_number(std::int32_t itemNumber) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(itemNumber) - 1) % 4 + 1);
}

// "item_" + the item number: the key of an item in the inventory and in the save.
std::string item_id(std::int32_t itemNumber);

// Held items by id, in the order each id was first added; the save keeps that order. Found by
// id through an index: a save can hold thousands.
class ItemMap {
public:
    using value_type = std::pair<std::string, GameItem>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator find(std::string_view id);
    const_iterator find(std::string_view id) const;
    std::size_t count(std::string_view id) const { return find(id) != end() ? 1 : 0; }
    // The item of that id; an empty item (quantity 0) when there is none.
    const GameItem& at(std::string_view id) const;
    // The item of that id, a default one added at the end when there was none.
    GameItem& operator[](const std::string& id);
    // Adds at the end unless the id is held already (then nothing changes).
    std::pair<iterator, bool> emplace(std::string id, GameItem item);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<value_type> entries_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;  // id: place in entries_
};

// The saved record of one item: {"itemID":..,"itemName":..,"itemType":..,"quantity":..}.
std::string item_record_text(const GameItem& item);

// The saved form of the inventory: a list of records.
struct InventoryData {
    std::vector<GameItem> items;

    InventoryData() = default;
    explicit InventoryData(const ItemMap& inventory);

    // A record whose id was seen before replaces the earlier one in the earlier one's place.
    ItemMap ToDictionary() const;

    // The compact JSON text: {"items":[{"itemID":..,"itemName":..,"itemType":..,"quantity":..}]}.
    std::string to_json_text() const;
    // Reads a text written by to_json_text. A text that is not JSON, or whose records lack a field
    // or hold one of the wrong kind, gives nullopt and the reason in `error`.
    static std::optional<InventoryData> from_json_text(std::string_view text, std::string& error);
};

}  // namespace game
