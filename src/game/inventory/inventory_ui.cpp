/*
 * Draws the item slots and item rows, and runs a badge whose count is kept in the preference
 * store. UpdateInventoryDisplay takes the slots afresh from the registered Inventory on each call.
 * The badge count goes up in AddNewItemToInventory, returns to 0 in OpenInventory and is read back
 * in on_start.
 */
#include "game/inventory/inventory_ui.h"

#include <string>

#include "engine/game_object.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/inventory/inventory.h"
#include "game/rules/keys.h"

namespace game {

// The class spells the key out itself, so this stops the build if it drifts from the one in keys.
static_assert(InventoryNotification::NewItemKey == keys::kNewItemCount);

InventoryUI::~InventoryUI() { world().clear_instance(this); }

InventoryUI* InventoryUI::Instance(const engine::World& world) { return world.instance<InventoryUI>(); }

void InventoryUI::on_create() {
    // The first refresh reads the inventory registered before us; only then is the screen registered.
    UpdateInventoryDisplay();
    // The first screen registered stays: a second one draws itself but does not take its place.
    if (Instance(world()) == nullptr) world().set_instance(this);
}

void InventoryUI::UpdateInventoryDisplay() {
    const Inventory* inventory = Inventory::Instance(world());
    if (!require(*this, inventory, "InventoryUI", "Inventory.Instance")) return;
    const ItemMap& items = inventory->GetInventory();
    for (std::size_t k = 0; k < itemUIList.size(); ++k) {
        const ItemUI& slot = itemUIList[k];
        const std::string field = "itemUIList[" + std::to_string(k) + "]";
        // A slot without its object is skipped, and the slots after it are still drawn.
        if (!require(*this, slot.itemObject, "InventoryUI", field + ".itemObject")) continue;
        // Slots count from 0 and item numbers from 1, so itemUIList[3] looks up item 4. Only an
        // absent entry hides the slot; one still in the map with a quantity of 0 is shown as "x0".
        auto it = items.find(item_id(static_cast<std::int32_t>(k + 1)));
        if (it == items.end()) {
            slot.itemObject->hide();
            continue;
        }
        slot.itemObject->show();
        if (require(*this, slot.quantityText, "InventoryUI", field + ".quantityText")) {
            slot.quantityText->set_text("x" + std::to_string(it->second.quantity));
        }
    }
}

void InventoryNotification::on_start() {
    const std::int32_t n = world().store().get_int(NewItemKey, 0);
    if (n <= 0) {
        HideBadge();
    } else {
        ShowBadge(n);
    }
}

std::string badge_count_text(std::int32_t count) {
    // 99 gives "99" and 100 gives "99+".
    return count > kBadgeMost ? std::to_string(kBadgeMost) + "+" : std::to_string(count);
}

void InventoryNotification::ShowBadge(std::int32_t count) {
    // Both parts are needed to draw the badge. With either one missing nothing is drawn, but
    // AddNewItemToInventory still counts and saves.
    if (badgeObject == nullptr || badgeText == nullptr) return;
    badgeObject->show();
    badgeText->set_text(badge_count_text(count));
}

void InventoryNotification::HideBadge() {
    if (badgeObject != nullptr) badgeObject->hide();
}

void InventoryNotification::AddNewItemToInventory() {
    auto& store = world().store();
    const std::int32_t n = store.get_int(NewItemKey, 0);
    // A count at the top of its range stays there rather than wrapping negative (and hiding).
    const std::int32_t next = engine::saturating_add(n, std::int32_t{1});
    ShowBadge(next);
    store.set_int(NewItemKey, next);
    store.save();
}

void InventoryNotification::OpenInventory() {
    HideBadge();
    auto& store = world().store();
    store.set_int(NewItemKey, 0);
    store.save();
    world().log().info("Inventory Opened!");
}

void InventoryItemUI::Setup(const GameItem& item) {
    if (!require(*this, itemText, "InventoryItemUI", "itemText")) return;
    itemText->set_text(item.itemName + " (" + item.itemType + ")");
}

}  // namespace game
