/*
 * Drives a building upgrade tracker through a small game world and checks what it leaves in the
 * log, the store, the inventory and the popup. The building scene makes the inventory part, the
 * tracker and a hidden popup, sets the tracker's fields and only then runs a frame; the tests call
 * OnBuildingUpgraded after that. Each call raises a saved count, and reaching a multiple of
 * countToReward grants items and shows the popup. The last two tests cover the rising troop
 * milestones and the conversion of a fractional troop total to a whole number.
 */
#include "game/rewards/milestone_trackers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../inventory/inventory_fixture.h"
#include "support/test_world.h"

using game::BuildingUpgradeTracker;
using testing_support::InventoryScene;
using testing_support::TestWorld;

namespace {

// Infos of the log in order, for comparing the exact texts.
std::vector<std::string> infos(const engine::Log& log) {
    std::vector<std::string> out;
    for (const auto& e : log.entries()) {
        if (e.level == engine::LogLevel::info) out.push_back(e.text);
    }
    return out;
}

// An item the player has never received has no entry, so it counts as 0 and a test can assert that
// nothing was granted.
int quantity(const InventoryScene& s, int item) {
    const auto& items = s.inventory->GetInventory();
    auto it = items.find("item_" + std::to_string(item));
    return it == items.end() ? 0 : it->second.quantity;
}

// The inventory part of the scene plus one building tracker on an object named "TenkaidoTracker".
struct BuildingTrackerScene {
    // Members are initialised in declaration order, so this reference must stay above inv, whose
    // initialiser uses it.
    TestWorld& t;
    InventoryScene inv{t};
    BuildingUpgradeTracker* tracker = nullptr;
    engine::GameObject* popup = nullptr;

    explicit BuildingTrackerScene(TestWorld& world, int countToReward, bool withRewards = true) : t(world) {
        // Must be stored before the inventory is built: with it set the inventory begins empty,
        // which the checks on the first entry and on exact contents rely on.
        t.store.set_int("StarterPackGiven", 1);
        inv.build();
        tracker = &t.w().create("TenkaidoTracker").add<BuildingUpgradeTracker>();
        tracker->countToReward = countToReward;
        tracker->tenkaidoReward = true;
        if (withRewards) tracker->rewardSystem = inv.rewards;
        popup = &t.w().create("TenkaidoRewardPopup");
        popup->hide();
        tracker->tenkaidoRMenu = popup;
        t.frames(1);
        // Drops whatever the setup logged, so that tests can compare the whole list of infos.
        t.log.clear();
    }
};

}  // namespace

TEST(BuildingUpgradeTracker, GrantsEveryCountToRewardUpgrades) {
    TestWorld t;
    BuildingTrackerScene s(t, 3);
    EXPECT_EQ(s.tracker->key(), "Building_UpgradeCount_TenkaidoTracker");

    s.tracker->OnBuildingUpgraded();
    s.tracker->OnBuildingUpgraded();
    EXPECT_EQ(infos(t.log), (std::vector<std::string>{"TenkaidoTracker upgraded 1 times.",
                                                       "TenkaidoTracker upgraded 2 times."}));
    EXPECT_EQ(quantity(s.inv, 4), 0);
    EXPECT_FALSE(s.popup->active_self());
    EXPECT_EQ(t.store.get_int("Building_UpgradeCount_TenkaidoTracker"), 2);

    t.log.clear();
    const int saves = t.store.save_count();
    s.tracker->OnBuildingUpgraded();
    EXPECT_EQ(infos(t.log), (std::vector<std::string>{"TenkaidoTracker upgraded 3 times.",
                                                       "TenkaidoTracker reached 3 upgrades, rewarding player..."}));
    EXPECT_GT(t.store.save_count(), saves);
    EXPECT_EQ(quantity(s.inv, 4), 1);
    EXPECT_EQ(quantity(s.inv, 11), 1);
    // The badge rises once per item granted, not once per milestone: items 4 and 11 make 2.
    EXPECT_EQ(t.store.get_int("NewItemCount"), 2);
    EXPECT_TRUE(s.popup->active_self());
    // Item 4 before item 11: the rewards' call order is the order the player first gets them.
    const auto& items = s.inv.inventory->GetInventory();
    // The ids compared as text would put "item_11" before "item_4", so this also shows that the
    // inventory keeps the order of arrival and does not sort by id.
    EXPECT_EQ(items.begin()->first, "item_4");

    // Upgrades 4, 5 and 6: of these just 6 is a multiple of 3, so both quantities go from 1 to 2.
    for (int i = 0; i < 3; ++i) s.tracker->OnBuildingUpgraded();
    EXPECT_EQ(quantity(s.inv, 4), 2);
    EXPECT_EQ(quantity(s.inv, 11), 2);
    EXPECT_EQ(t.store.get_int("Building_UpgradeCount_TenkaidoTracker"), 6);
}

TEST(BuildingUpgradeTracker, CountOfOneGrantsEveryTimeAndZeroNever) {
    // With 1, four upgrades grant item 4 four times. With 0 there is no multiple to reach, so
    // nothing is granted, yet the count is still saved as 4.
    for (int every : {1, 0}) {
        SCOPED_TRACE(every);
        TestWorld t;
        BuildingTrackerScene s(t, every);
        for (int i = 0; i < 4; ++i) s.tracker->OnBuildingUpgraded();
        EXPECT_EQ(quantity(s.inv, 4), every == 1 ? 4 : 0);
        EXPECT_EQ(t.store.get_int("Building_UpgradeCount_TenkaidoTracker"), 4);
    }
}

TEST(BuildingUpgradeTracker, ARestartContinuesFromTheSavedCount) {
    TestWorld t;
    {
        BuildingTrackerScene s(t, 3);
        s.tracker->OnBuildingUpgraded();
        s.tracker->OnBuildingUpgraded();
    }
    // The new world sees the values saved by the old one, but its objects have to be built again.
    // The count of 2 below therefore comes from the store, and a single further upgrade completes
    // the three.
    t.reopen();
    BuildingTrackerScene s(t, 3);
    EXPECT_EQ(s.tracker->upgradeCount, 2);
    s.tracker->OnBuildingUpgraded();
    EXPECT_EQ(quantity(s.inv, 4), 1);
}

TEST(BuildingUpgradeTracker, WithoutARewardSystemItStillCounts) {
    TestWorld t;
    BuildingTrackerScene s(t, 1, /*withRewards=*/false);
    s.tracker->OnBuildingUpgraded();
    EXPECT_TRUE(t.log.contains("TenkaidoTracker reached 1 upgrades, rewarding player..."));
    ASSERT_FALSE(t.log.entries().empty());
    EXPECT_EQ(t.log.entries().back().level, engine::LogLevel::error);
    EXPECT_EQ(t.log.entries().back().text, "RewardSystem not assigned to BuildingUpgradeTracker.");
    EXPECT_EQ(t.store.get_int("Building_UpgradeCount_TenkaidoTracker"), 1);
    // The popup goes with a granted reward; reaching the count without a reward system leaves it
    // hidden, though the count above is saved.
    EXPECT_FALSE(s.popup->active_self());
    EXPECT_EQ(quantity(s.inv, 4), 0);
}

TEST(BuildingUpgradeTracker, EachFlagHasItsKeyRewardsAndPopup) {
    using T = BuildingUpgradeTracker;
    // The flag and popup are reached through functions returning references, because the table is
    // written before any tracker exists. Lambdas without captures convert to these plain function
    // pointers.
    struct Case {
        bool& (*flag)(T&);
        engine::GameObject*& (*popup)(T&);
        std::string key;
        std::vector<int> items;
    };
    const std::vector<Case> cases = {
        {[](T& t) -> bool& { return t.tenkaidoReward; }, [](T& t) -> engine::GameObject*& { return t.tenkaidoRMenu; },
         "Building_UpgradeCount_Tracker", {4, 11}},
        {[](T& t) -> bool& { return t.shirotsoReward; }, [](T& t) -> engine::GameObject*& { return t.shirotsoRMenu; },
         "Building_UpgradeCount_2Tracker", {5, 6}},
        {[](T& t) -> bool& { return t.misakirReward; }, [](T& t) -> engine::GameObject*& { return t.misakiRMenu; },
         "Building_UpgradeCount_3Tracker", {7}},
        {[](T& t) -> bool& { return t.azurongReward; }, [](T& t) -> engine::GameObject*& { return t.azurongRmenu; },
         "Building_UpgradeCount_4Tracker", {8, 12}},
        {[](T& t) -> bool& { return t.woodReward; }, [](T& t) -> engine::GameObject*& { return t.woodRmenu; },
         "Building_UpgradeCount_5Tracker", {9}},
        {[](T& t) -> bool& { return t.wheatReward; }, [](T& t) -> engine::GameObject*& { return t.wheatRMenu; },
         "Building_UpgradeCount_6Tracker", {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestWorld t;
        t.store.set_int("StarterPackGiven", 1);
        InventoryScene inv(t);
        inv.build();
        // The object's name ends the key, so "Building_UpgradeCount_2" and "Tracker" give
        // "Building_UpgradeCount_2Tracker". The digit belongs to the building, and the Tenkaido
        // key has none.
        auto& tracker = t.w().create("Tracker").add<T>();
        tracker.rewardSystem = inv.rewards;
        tracker.countToReward = 1;
        c.flag(tracker) = true;
        auto& popup = t.w().create("Popup");
        popup.hide();
        c.popup(tracker) = &popup;
        t.frames(1);
        tracker.OnBuildingUpgraded();

        EXPECT_EQ(tracker.key(), c.key);
        EXPECT_EQ(t.store.get_int(c.key), 1);
        EXPECT_TRUE(popup.active_self());
        std::vector<std::string> expected;
        for (int n : c.items) expected.push_back("item_" + std::to_string(n));
        std::vector<std::string> got;
        // Ids are collected in inventory order, so the comparison checks the order of the grants
        // as well as the set of items, and a stray extra item fails it.
        for (const auto& [id, item] : inv.inventory->GetInventory()) got.push_back(id);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(t.store.get_int("NewItemCount"), static_cast<int>(c.items.size()));
    }
}

TEST(BuildingUpgradeTracker, AMissingPopupIsReportedByItsFieldsName) {
    const struct {
        game::BuildingType type;
        const char* field;
    } cases[] = {{game::BuildingType::Tenkaido, "tenkaidoRMenu"}, {game::BuildingType::Shirotso, "shirotsoRMenu"},
                 {game::BuildingType::Misaki, "misakiRMenu"},     {game::BuildingType::Azurong, "azurongRmenu"},
                 {game::BuildingType::Wood, "woodRmenu"},         {game::BuildingType::Weat, "wheatRMenu"}};
    for (const auto& c : cases) {
        TestWorld t;
        t.store.set_int("StarterPackGiven", 1);
        InventoryScene inv(t);
        inv.build();
        auto& tracker = t.w().create("Tracker").add<BuildingUpgradeTracker>();
        tracker.rewardSystem = inv.rewards;
        tracker.countToReward = 1;
        // Sets the flag by building type and leaves the matching popup field null, so the upgrade
        // has a reward to announce and nothing to show it with.
        tracker.building_flag(c.type) = true;
        t.frames(1);
        tracker.OnBuildingUpgraded();
        EXPECT_TRUE(t.log.contains(std::string("BuildingUpgradeTracker on \"Tracker\": ") + c.field + " is not set"))
            << c.field;
    }
}

TEST(BuildingUpgradeTracker, ALaterFlagReplacesTheKeyOfAnEarlierOne) {
    TestWorld t;
    auto& tracker = t.w().create("Both").add<BuildingUpgradeTracker>();
    // Plain bool fields keep no trace of which was set first, so the winner depends on the order
    // in which the tracker looks at its flags: wheat comes after Tenkaido.
    tracker.tenkaidoReward = true;
    tracker.wheatReward = true;
    t.frames(1);
    EXPECT_EQ(tracker.key(), "Building_UpgradeCount_6Both");
}

TEST(TroopMilestones, AreTheTwentySevenRisingTotalsUpToTenThousand) {
    EXPECT_EQ(game::kTroopMilestones.front(), 20);
    EXPECT_EQ(game::kTroopMilestones.back(), 10000);
    for (std::size_t i = 1; i < game::kTroopMilestones.size(); ++i) {
        // Strictly less, so a milestone entered twice fails as well as one out of order.
        EXPECT_LT(game::kTroopMilestones[i - 1], game::kTroopMilestones[i]);
    }
}

TEST(WholeTroops, CutsDownAndStaysInRange) {
    EXPECT_EQ(game::whole_troops(19.9f), 19);
    EXPECT_EQ(game::whole_troops(120.0f), 120);
    // Rounds down, not toward zero: a plain cast to int would give 0 here.
    EXPECT_EQ(game::whole_troops(-0.5f), -1);
    // NaN and values beyond the int range have no defined result in a plain cast, so they are
    // mapped to 0 and to the nearest int limit.
    EXPECT_EQ(game::whole_troops(std::nanf("")), 0);
    EXPECT_EQ(game::whole_troops(1e20f), 2147483647);
    // Written as a difference because 2147483648 does not fit an int, so the lowest int cannot be
    // written directly as an int literal.
    EXPECT_EQ(game::whole_troops(-1e20f), -2147483647 - 1);
}
