/*
 * Checks that each of the fourteen reward operations adds one of its own item to the inventory and
 * raises the saved badge count by one. The second test leaves the inventory unset and expects a
 * single error, with neither the items nor the badge written to the store.
 */
#include "game/rewards/reward_system.h"

#include <gtest/gtest.h>

#include "../inventory/inventory_fixture.h"
#include "support/test_world.h"

using testing_support::InventoryScene;
using testing_support::TestWorld;

TEST(RewardSystem, EachRewardGrantsItsItemAndRaisesTheBadge) {
    TestWorld t;
    t.store.set_int("StarterPackGiven", 1);
    InventoryScene scene(t);
    scene.build();
    t.frames(1);

    scene.rewards->RewardItem4();
    // Held by reference and read again after later grants, so it has to show the live inventory,
    // not a copy taken here.
    const auto& items = scene.inventory->GetInventory();
    ASSERT_TRUE((items.count("item_4") > 0));
    EXPECT_EQ(items.at("item_4").quantity, 1);
    EXPECT_EQ(items.at("item_4").itemType, "Type4");
    EXPECT_EQ(t.store.get_int("NewItemCount"), 1);
    scene.rewards->RewardItem4();
    EXPECT_EQ(items.at("item_4").quantity, 2);
    EXPECT_EQ(t.store.get_int("NewItemCount"), 2);

    // Every operation grants its own number.
    using R = game::RewardSystem;
    // The position ties an operation to its item: entry n - 1 must grant item_n.
    void (R::*const all[])() = {&R::RewardItem1,  &R::RewardItem2,  &R::RewardItem3,  &R::RewardItem4,
                                &R::RewardItem5,  &R::RewardItem6,  &R::RewardItem7,  &R::RewardItem8,
                                &R::RewardItem9,  &R::RewardItem10, &R::RewardItem11, &R::RewardItem12,
                                &R::RewardItem13, &R::RewardItem14};
    for (int n = 1; n <= 14; ++n) {
        const std::string id = "item_" + std::to_string(n);
        // Item 4 already stands at 2 from the calls above, so the check is on the rise and not on
        // a fixed quantity.
        const int before = (items.count(id) > 0) ? items.at(id).quantity : 0;
        (scene.rewards->*all[n - 1])();
        EXPECT_EQ(items.at(id).quantity, before + 1) << id;
    }
    // Two grants of item 4 before the loop and fourteen within it.
    EXPECT_EQ(t.store.get_int("NewItemCount"), 16);
}

TEST(RewardSystem, WithoutAnInventoryNothingIsGrantedOrCounted) {
    TestWorld t;
    auto& badgeHolder = t.w().create("Badge");
    badgeHolder.add<game::InventoryNotification>();
    auto& rewards = t.w().create("RewardSystem").add<game::RewardSystem>();
    // The badge is wired up on purpose: the count must stay unwritten because the grant failed,
    // not because there was no badge to raise.
    rewards.badgeCounter = &badgeHolder;
    t.frames(1);
    rewards.RewardItem2();
    EXPECT_FALSE(t.store.has_key("NewItemCount"));
    EXPECT_FALSE(t.store.has_key("InventoryData"));
    ASSERT_EQ(t.log.entries().size(), 1u);
    EXPECT_EQ(t.log.entries()[0].level, engine::LogLevel::error);
}
