/*
 * Loads, grants and saves the player's items. Loading happens on creation, before the start step
 * checks for the starter pack, so those grants add to what was saved. Each grant updates the item
 * map, the running total and the save text together, then writes the store and refreshes the
 * inventory screen if there is one.
 */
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
    // The first inventory to register keeps the place; a later one still loads its items.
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
    auto it = items.find(id);
    if (it != items.end()) {
        // A count at the top of its range stays there rather than wrapping negative.
        const std::int32_t before = it->second.quantity;
        it->second.quantity = engine::saturating_add(before, std::int32_t{1});
        // Adds the real change, which is 0 when the count was already at its top, so the total
        // stays equal to the sum of the counts.
        held_ += it->second.quantity - static_cast<std::int64_t>(before);
    } else {
        GameItem item(id, itemNumber, item_type_number(itemNumber), 1);
        it = items.emplace(std::move(id), std::move(item)).first;
        held_ += 1;
    }
    // Must come before the save, which writes the text as it stands once it has been made.
    text_.set(static_cast<std::size_t>(it - items.begin()), it->second);
    SaveInventory();
    if (InventoryUI* screen = InventoryUI::Instance(world())) screen->UpdateInventoryDisplay();
}

void Inventory::SaveInventory() {
    auto& store = world().store();
    if (!text_.made()) text_.make(items);
    store.set_string(keys::kInventoryData, text_.text());
    store.save();
}

std::int32_t Inventory::HeldCount() const { return engine::saturating_cast<std::int32_t>(held_); }

void Inventory::LoadInventory() {
    auto& store = world().store();
    // The items are about to be replaced, so the next save has to make the text afresh.
    text_.forget();
    if (!store.has_key(keys::kInventoryData)) return;
    std::string error;
    auto data = InventoryData::from_json_text(store.get_string(keys::kInventoryData), error);
    if (!data) {
        // The text stays in the store until the next grant rewrites it.
        world().log().error("Failed to load inventory: " + error);
        items.clear();
        held_ = 0;
        return;
    }
    items = data->ToDictionary();
    held_ = 0;
    for (const auto& [id, item] : items) held_ += item.quantity;
}

}  // namespace game
