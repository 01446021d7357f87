#pragma once

#include <cstdint>

#include "engine/component.h"
#include "game/inventory/game_item.h"
#include "game/inventory/inventory_text.h"

namespace engine {
class World;
}

namespace game {

// The items the player holds, saved as one JSON text under "InventoryData" after every grant.
// Registered as the world's single inventory; the reward system and the inventory screen use it.
class Inventory final : public engine::Component {
public:
    ~Inventory() override;

    // The registered inventory, or null.
    static Inventory* Instance(const engine::World& world);

    void on_create() override;
    void on_start() override;

    void GiveStarterPack();
    // One more of item `itemNumber`: a new record at the end, or a count raised by one.
    void RewardItem(std::int32_t itemNumber);
    void SaveInventory();
    void LoadInventory();
    const ItemMap& GetInventory() const { return items; }
    // The sum of the counts held (kept within an int's range), kept as items change: the button's
    // floating change reads it every frame.
    std::int32_t HeldCount() const;

private:
    ItemMap items;
    std::int64_t held_ = 0;
    // The saved text, made at the first save and then changed item by item.
    InventoryText text_;
};

}  // namespace game
