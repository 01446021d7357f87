/*
 * Creates the inventory's objects in a TestWorld, wires them together and keeps raw pointers for
 * the tests to look through. build() runs no frame: a test can still change the wiring, then must
 * run one before start-up effects show.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/inventory/inventory.h"
#include "game/inventory/inventory_ui.h"
#include "game/rewards/reward_system.h"
#include "support/test_world.h"

namespace testing_support {

// The inventory's part of the game scene: the inventory, a screen with `slots` slots, the badge
// and the reward system. build() again after reopen() is a restart.
struct InventoryScene {
    TestWorld& t;
    int slots = 14;
    game::Inventory* inventory = nullptr;
    game::InventoryUI* screen = nullptr;
    game::InventoryNotification* badge = nullptr;
    game::RewardSystem* rewards = nullptr;
    engine::GameObject* badgeObject = nullptr;
    engine::Label* badgeText = nullptr;
    std::vector<engine::GameObject*> slotObjects;
    std::vector<engine::Label*> slotTexts;

    explicit InventoryScene(TestWorld& world, int slot_count = 14) : t(world), slots(slot_count) {}

    void build() {
        engine::World& w = t.w();
        inventory = &w.create("Inventory").add<game::Inventory>();
        auto& screenObject = w.create("InventoryScreen");
        screen = &screenObject.add<game::InventoryUI>();
        // A second build() would otherwise append behind pointers from the world before reopen(),
        // and index 0 would still mean an old slot.
        slotObjects.clear();
        slotTexts.clear();
        for (int k = 0; k < slots; ++k) {
            // Names count from 1 and indexes from 0: item_3 is drawn in slotObjects[2].
            auto& slot = w.create("Slot" + std::to_string(k + 1), &screenObject);
            auto& text = w.create("Count", &slot).add<engine::Label>();
            slotObjects.push_back(&slot);
            slotTexts.push_back(&text);
            screen->itemUIList.push_back({&slot, &text});
        }
        auto& badgeHolder = w.create("Badge");
        badge = &badgeHolder.add<game::InventoryNotification>();
        // A child of the holder, so hiding the icon leaves the object with the badge component
        // active.
        badgeObject = &w.create("BadgeIcon", &badgeHolder);
        badgeText = &w.create("BadgeText", badgeObject).add<engine::Label>();
        badge->badgeObject = badgeObject;
        badge->badgeText = badgeText;
        rewards = &w.create("RewardSystem").add<game::RewardSystem>();
        rewards->badgeCounter = &badgeHolder;
    }

    // Also gives "" when nothing was saved; use has_key() to tell a missing key.
    std::string saved_json() const { return t.store.get_string("InventoryData"); }
};

}  // namespace testing_support
