#pragma once

#include <cstdint>

#include "engine/component.h"
#include "game/inventory/game_item.h"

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

private:
    ItemMap items;
};

}  // namespace game
