#include "game/inventory/inventory.h"

#include <string>

#include "engine/game_object.h"
#include "engine/saturate.h"
#include "engine/world.h"
#include "game/inventory/inventory_ui.h"
#include "game/rules/keys.h"

namespace game {

Inventory::~Inventory() { world().clear_instance(this); }

Inventory* Inventory::Instance(const engine::World& world) { return world.instance<Inventory>(); }

void Inventory::on_create() {
    if (Instance(world()) == nullptr) world().set_instance(this);
    LoadInventory();
}

void Inventory::on_start() {
    auto& store = world().store();
    if (store.has_key(keys::kStarterPackGiven)) return;
    GiveStarterPack();
    // Only after all three items were saved, so a crash in between grants the pack again.
    store.set_int(keys::kStarterPackGiven, 1);
    store.save();
}

void Inventory::GiveStarterPack() {
    RewardItem(1);
    RewardItem(2);
    RewardItem(3);
}

void Inventory::RewardItem(std::int32_t itemNumber) {
    std::string id = item_id(itemNumber);
    if (auto it = items.find(id); it != items.end()) {
        // A count at the top of its range stays there rather than wrapping negative.
        it->second.quantity = engine::saturating_add(it->second.quantity, std::int32_t{1});
    } else {
        GameItem item(id, itemNumber, item_type_number(itemNumber), 1);
        items.emplace(std::move(id), std::move(item));
    }
    SaveInventory();
    if (InventoryUI* screen = InventoryUI::Instance(world())) screen->UpdateInventoryDisplay();
}

void Inventory::SaveInventory() {
    auto& store = world().store();
    store.set_string(keys::kInventoryData, InventoryData(items).to_json_text());
    store.save();
}

void Inventory::LoadInventory() {
    auto& store = world().store();
    if (!store.has_key(keys::kInventoryData)) return;
    std::string error;
    auto data = InventoryData::from_json_text(store.get_string(keys::kInventoryData), error);
    if (!data) {
        // The text stays in the store until the next grant rewrites it.
        world().log().error("Failed to load inventory: " + error);
        items.clear();
        return;
    }
    items = data->ToDictionary();
}

}  // namespace game
