#include "game/rewards/reward_system.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_ui.h"

namespace game {

void RewardSystem::Grant(std::int32_t itemNumber) {
    // Without an inventory nothing is granted, so the badge must not count it either.
    Inventory* inventory = Inventory::Instance(world());
    if (!require(*this, inventory, "RewardSystem", "Inventory.Instance")) return;
    inventory->RewardItem(itemNumber);
    if (auto* badge = component_on<InventoryNotification>(*this, badgeCounter, "RewardSystem", "badgeCounter")) {
        badge->AddNewItemToInventory();
    }
}

}  // namespace game
