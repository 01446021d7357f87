/*
 * Follows rewards and saved counts to what the player sees: the badge for new items and the slots
 * of the inventory screen. Rewards go through the RewardSystem, which adds the item and raises the
 * saved "NewItemCount"; opening the inventory sets that count to 0 and hides the badge. Several
 * tests change the wiring or the visibility between build() and the first frame, because the
 * components settle their state in that frame.
 */
#include "game/inventory/inventory_ui.h"

#include <gtest/gtest.h>

#include "inventory_fixture.h"
#include "support/test_world.h"

using game::GameItem;
using testing_support::InventoryScene;
using testing_support::TestWorld;

namespace {

struct Badge {
    bool shown;
    std::string text;
};

// A snapshot, so call it again after each change. It reads the label even when the icon is hidden.
Badge badge_of(const InventoryScene& s) { return {s.badgeObject->active_self(), s.badgeText->text()}; }

}  // namespace

TEST(InventoryBadge, CountsRewardsUntilTheInventoryIsOpened) {
    TestWorld t;
    InventoryScene scene(t);
    scene.build();
    t.frames(1);  // the starter pack leaves the badge alone
    EXPECT_FALSE(scene.badgeObject->active_self());

    scene.rewards->RewardItem4();
    EXPECT_TRUE(badge_of(scene).shown);
    EXPECT_EQ(badge_of(scene).text, "1");
    scene.rewards->RewardItem4();
    EXPECT_EQ(badge_of(scene).text, "2");
    EXPECT_EQ(t.store.get_int("NewItemCount"), 2);

    // Remembered so that the check after OpenInventory() proves the store was saved, not only
    // given a new value.
    const int saves = t.store.save_count();
    scene.badge->OpenInventory();
    EXPECT_FALSE(scene.badgeObject->active_self());
    EXPECT_EQ(t.store.get_int("NewItemCount"), 0);
    EXPECT_GT(t.store.save_count(), saves);
    EXPECT_TRUE(t.log.contains("Inventory Opened!"));

    // Counting begins again at 1, because opening cleared the stored count.
    scene.rewards->RewardItem9();
    EXPECT_TRUE(badge_of(scene).shown);
    EXPECT_EQ(badge_of(scene).text, "1");
}

TEST(InventoryBadge, StartsFromTheSavedCount) {
    struct Case {
        bool saved;
        int count;
        bool shown;
    };
    // No key, 0 and a negative count must all leave the badge hidden; only the 4 shows it.
    for (Case c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, -3, false}, Case{true, 4, true}}) {
        SCOPED_TRACE(c.count);
        TestWorld t;
        t.store.set_int("StarterPackGiven", 1);
        if (c.saved) t.store.set_int("NewItemCount", c.count);
        InventoryScene scene(t);
        scene.build();
        scene.badgeObject->hide();
        if (!c.shown) scene.badgeObject->show();  // the start must set the state, not keep it
        t.frames(1);
        EXPECT_EQ(scene.badgeObject->active_self(), c.shown);
        if (c.shown) {
            EXPECT_EQ(scene.badgeText->text(), "4");
        }
    }
}

TEST(InventoryBadge, WithoutItsLabelItStaysHiddenButStillCounts) {
    TestWorld t;
    InventoryScene scene(t);
    scene.build();
    // Removed before the first frame, so start-up already meets a badge without its label. The
    // count lives in the store and must reach 2 all the same.
    scene.badge->badgeText = nullptr;
    t.frames(1);
    scene.rewards->RewardItem1();
    scene.rewards->RewardItem1();
    EXPECT_FALSE(scene.badgeObject->active_self());
    EXPECT_EQ(t.store.get_int("NewItemCount"), 2);
}

TEST(InventoryScreen, ShowsHeldItemsWithTheirCountAndHidesTheOthers) {
    TestWorld t;
    t.store.set_int("StarterPackGiven", 1);
    t.store.set_string("InventoryData",
                       R"({"items":[{"itemID":"item_3","itemName":"Item3","itemType":"Type3","quantity":2},)"
                       R"({"itemID":"item_14","itemName":"Item14","itemType":"Type2","quantity":1}]})");
    InventoryScene scene(t, 4);  // item 14 has no slot
    scene.build();
    t.frames(1);  // the screen's creation refresh reads the registered inventory
    EXPECT_EQ(game::InventoryUI::Instance(t.w()), scene.screen);
    // Slot 1 stands for item_1, which is not in the save.
    EXPECT_FALSE(scene.slotObjects[0]->active_self());
    EXPECT_TRUE(scene.slotObjects[2]->active_self());
    EXPECT_EQ(scene.slotTexts[2]->text(), "x2");
    EXPECT_FALSE(scene.slotObjects[3]->active_self());

    // No call to the screen is made here: the reward itself has to refresh it and show the fourth
    // slot.
    scene.rewards->RewardItem4();
    EXPECT_TRUE(scene.slotObjects[3]->active_self());
    EXPECT_EQ(scene.slotTexts[3]->text(), "x1");
}

TEST(InventoryScreen, ASlotWithoutItsObjectIsReportedAndTheOthersStillDrawn) {
    TestWorld t;
    // Three slots for the three starter items, so each slot has something to draw. The fault is
    // put in the first one, where a loop that gave up would leave the others undrawn.
    InventoryScene scene(t, 3);
    scene.build();
    scene.screen->itemUIList[0].itemObject = nullptr;
    t.frames(1);
    EXPECT_TRUE(scene.slotObjects[1]->active_self());
    EXPECT_EQ(scene.slotTexts[2]->text(), "x1");
    // front() on an empty list is undefined, hence the ASSERT.
    ASSERT_FALSE(t.log.entries().empty());
    EXPECT_EQ(t.log.entries().front().level, engine::LogLevel::error);
}

TEST(InventoryItemUI, SetupShowsNameAndType) {
    TestWorld t;
    auto& row = t.w().create("Row").add<game::InventoryItemUI>();
    row.itemText = &row.game_object().add<engine::Label>();
    // The second argument makes the name and the third the type; the quantity 3 does not appear in
    // the text.
    row.Setup(GameItem("item_4", 4, 4, 3));
    EXPECT_EQ(row.itemText->text(), "Item4 (Type4)");
}

// A count past 99 says "99+": three characters at most, whatever the save holds.
TEST(InventoryBadge, SaysNinetyNinePlusPastNinetyNine) {
    const struct {
        // 99 is the last count written in full and 100 the first that is cut; the largest int must
        // still come out as "99+".
        int count;
        const char* text;
    } cases[] = {{1, "1"}, {99, "99"}, {100, "99+"}, {107, "99+"}, {2147483647, "99+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        TestWorld t;
        t.store.set_int("StarterPackGiven", 1);
        // The count comes from the store, so a large one needs no long run of rewards.
        t.store.set_int("NewItemCount", c.count);
        InventoryScene scene(t);
        scene.build();
        t.frames(1);
        EXPECT_EQ(badge_of(scene).text, c.text);
    }
}
