/*
 * Checks the trackers that watch a barracks manager's troop total and reward the player at fixed
 * milestones. TroopScene wires manager, tracker, reward system and popup together; a test then
 * sets the total, lets simulated time run and reads the inventory, log and store. A check compares
 * the whole total with the last saved one, saves a rise and grants one item for each milestone in
 * between. Because that saved total marks what has been rewarded, several tests seed it or reopen
 * the world to show that nothing is granted twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../inventory/inventory_fixture.h"
#include "game/rewards/milestone_trackers.h"
#include "game/troops/barracks_managers.h"
#include "support/test_world.h"

using testing_support::InventoryScene;
using testing_support::TestWorld;

namespace {

std::vector<std::string> infos(const engine::Log& log) {
    std::vector<std::string> out;
    for (const auto& e : log.entries()) {
        if (e.level == engine::LogLevel::info) out.push_back(e.text);
    }
    return out;
}

// Must match the tracker's log text exactly, since whole lists of infos are compared.
std::string milestone_log(int m) { return "Troop training milestone reached: " + std::to_string(m) + ", rewarding player..."; }

// The inventory part of the scene, a barracks manager and its troop tracker on "TroopTracker".
template <class Tracker, class Manager>
struct TroopScene {
    TestWorld& t;
    // Built from t, so it has to be declared after it.
    InventoryScene inv{t};
    Manager* manager = nullptr;
    Tracker* tracker = nullptr;
    engine::GameObject* popup = nullptr;

    explicit TroopScene(TestWorld& world, bool withManager = true, bool withRewards = true) : t(world) {
        t.store.set_int("StarterPackGiven", 1);
        inv.build();
        manager = &t.w().create("Manager").add<Manager>();
        tracker = &t.w().create("TroopTracker").add<Tracker>();
        // A reference left out stays null through the first frame, which is how the
        // missing-reference test gets its error.
        if (withManager) tracker->troopBuilding = manager;
        if (withRewards) tracker->rewardSystem = inv.rewards;
        popup = &t.w().create("RewardPopup");
        popup->hide();
        tracker->RewardMenu = popup;
        t.frames(1);
    }
    // Writes the manager's field directly and saves nothing, so after a reopen the total has to be
    // put in the store by hand.
    void set_total(float total) { manager->Total_Tenkaido_troops = total; }
    // Runs one second of frames: one check.
    void one_check() { t.run_for(1.0); }
    int granted(int item) const {
        const auto& items = inv.inventory->GetInventory();
        auto it = items.find("item_" + std::to_string(item));
        return it == items.end() ? 0 : it->second.quantity;
    }
};

using TenkaidoScene = TroopScene<game::TroopTrainingTracker, game::Tenkaido_Manager>;
// The troop type's prefix "TotalTroopsTrainedTenkaido" followed by the object's name
// "TroopTracker".
constexpr const char* kTenkaidoKey = "TotalTroopsTrainedTenkaidoTroopTracker";

}  // namespace

TEST(TroopTrainingTracker, ChecksOnceASecondFromOneSecondAfterCreation) {
    TestWorld t;
    TenkaidoScene s(t);
    s.set_total(25);
    // Still short of the first second, so nothing is saved. The next 0.3 s bring the time to about
    // 1.1 s, past the first check, where 25 passes the milestone of 20.
    t.run_for(0.8);
    EXPECT_FALSE(t.store.has_key(kTenkaidoKey));
    t.run_for(0.3);
    EXPECT_EQ(t.store.get_int(kTenkaidoKey), 25);
    EXPECT_EQ(s.granted(1), 1);
    EXPECT_TRUE(s.popup->active_self());
    s.set_total(55);
    // About 1.6 s in, between two checks, so the new total of 55 is not seen yet; 0.6 s more
    // passes the check at two seconds.
    t.run_for(0.5);
    EXPECT_EQ(t.store.get_int(kTenkaidoKey), 25);
    t.run_for(0.6);
    EXPECT_EQ(t.store.get_int(kTenkaidoKey), 55);
}

TEST(TroopTrainingTracker, BelowTheFirstMilestoneOnlyLogsAndSavesTheWholeCount) {
    TestWorld t;
    TenkaidoScene s(t);
    t.log.clear();
    // The fraction is cut off, so the total stays one short of the milestone of 20 instead of
    // being rounded up to it.
    s.set_total(19.9f);
    s.one_check();
    EXPECT_EQ(infos(t.log), (std::vector<std::string>{"Total troops trained: 19"}));
    EXPECT_EQ(t.store.get_int(kTenkaidoKey), 19);
    EXPECT_EQ(s.granted(1), 0);
    EXPECT_FALSE(s.popup->active_self());

    // No rise, nothing logged or saved.
    t.log.clear();
    // The store is compared by its number of saves, which would show a needless save even if it
    // wrote the same value.
    const int saves = t.store.save_count();
    s.one_check();
    EXPECT_TRUE(infos(t.log).empty());
    EXPECT_EQ(t.store.save_count(), saves);
}

TEST(TroopTrainingTracker, OneCheckGrantsEveryMilestonePassedInOrder) {
    TestWorld t;
    // Stored before the scene is built because the tracker loads it at the start. Milestone 20
    // lies below 45 and is not granted again; 50, 70 and 100 lie above 45 and not above 120, which
    // makes three.
    t.store.set_int(kTenkaidoKey, 45);
    TenkaidoScene s(t);
    EXPECT_EQ(s.tracker->lastCheckedTroopCount, 45);
    t.log.clear();
    s.set_total(120);
    s.one_check();
    EXPECT_EQ(infos(t.log), (std::vector<std::string>{"Total troops trained: 120", milestone_log(50), milestone_log(70),
                                                       milestone_log(100)}));
    EXPECT_EQ(s.granted(1), 3);
    EXPECT_EQ(t.store.get_int("NewItemCount"), 3);
    EXPECT_EQ(t.store.get_int(kTenkaidoKey), 120);
}

TEST(TroopTrainingTracker, AnOldSaveWithoutTheKeyCatchesUpOnItsFirstCheck) {
    TestWorld t;
    t.store.set_float("Tenkaido_troops", 250);  // the manager loads it at creation
    TenkaidoScene s(t);
    // With no saved count the tracker starts from 0, so the whole loaded total of 250 counts as a
    // rise.
    s.one_check();
    EXPECT_EQ(s.granted(1), 5);  // 20, 50, 70, 100, 200
    EXPECT_EQ(t.store.get_int(kTenkaidoKey), 250);
}

TEST(TroopTrainingTracker, NothingAboveTenThousand) {
    TestWorld t;
    t.store.set_int(kTenkaidoKey, 10000);
    TenkaidoScene s(t);
    t.log.clear();
    // The total still rises and is logged, but the last milestone, 10000, is already behind the
    // saved count.
    s.set_total(50000);
    s.one_check();
    EXPECT_EQ(infos(t.log), (std::vector<std::string>{"Total troops trained: 50000"}));
    EXPECT_EQ(s.granted(1), 0);
}

TEST(TroopTrainingTracker, ARestartGrantsNoMilestoneTwice) {
    TestWorld t;
    {
        TenkaidoScene s(t);
        s.set_total(75);
        s.one_check();
        // 75 passes 20, 50 and 70.
        EXPECT_EQ(s.granted(1), 3);
    }
    t.reopen();
    t.store.set_float("Tenkaido_troops", 75);
    TenkaidoScene s(t);
    // The total equals the saved count of 75, so neither check finds a rise. The three items seen
    // next were loaded from the save.
    s.one_check();
    s.one_check();
    EXPECT_EQ(s.granted(1), 3);
    // Shows that the tracker still works after the restart: from 75 to 100 there is one milestone,
    // 100 itself.
    s.set_total(100);
    s.one_check();
    EXPECT_EQ(s.granted(1), 4);
}

TEST(TroopTrainingTracker, AMissingReferenceIsReportedAndTheTrackerNeverChecks) {
    struct Case {
        bool manager, rewards;
        const char* error;
    };
    // With both references missing, the troop building is the one reported.
    for (Case c : {Case{false, true, "TroopTrainingTracker: No TroopBuilding assigned!"},
                   Case{true, false, "TroopTrainingTracker: No RewardSystem assigned!"},
                   Case{false, false, "TroopTrainingTracker: No TroopBuilding assigned!"}}) {
        SCOPED_TRACE(c.error);
        TestWorld t;
        TroopScene<game::TroopTrainingTracker3, game::Azurong_Manager> s(t, c.manager, c.rewards);
        EXPECT_EQ(t.log.count(c.error), 1);
        s.set_total(500);
        t.run_for(3);
        // A direct call, without the timer, must do nothing either: 500 troops would otherwise
        // pass several milestones and save the key.
        s.tracker->CheckTroopTrainingProgress();
        EXPECT_FALSE(t.store.has_key("TotalTroopsTrainedAzurongTroopTracker"));
        EXPECT_EQ(s.granted(13), 0);
    }
}

namespace {

// Runs one tracker and manager pair to exactly 20 troops, so that a single milestone is granted
// and a total equal to a milestone is shown to count.
template <class Tracker, class Manager>
void expect_member(const std::string& key, int item) {
    SCOPED_TRACE(key);
    TestWorld t;
    TroopScene<Tracker, Manager> s(t);
    s.set_total(20);
    s.one_check();
    EXPECT_EQ(s.tracker->key(), key);
    EXPECT_EQ(t.store.get_int(key), 20);
    EXPECT_EQ(s.granted(item), 1);
    // One entry in all, so the tracker gave no other type's item besides its own.
    EXPECT_EQ(s.inv.inventory->GetInventory().size(), 1u);
}

}  // namespace

TEST(TroopTrainingTracker, EachTroopTypeHasItsKeyAndReward) {
    expect_member<game::TroopTrainingTracker, game::Tenkaido_Manager>("TotalTroopsTrainedTenkaidoTroopTracker", 1);
    expect_member<game::TroopTrainingTracker1, game::Shirotso_Manager>("TotalTroopsTrainedShirotsoTroopTracker", 2);
    expect_member<game::TroopTrainingTracker2, game::Misaki_Manager>("TotalTroopsTrainedMisakiTroopTracker", 3);
    expect_member<game::TroopTrainingTracker3, game::Azurong_Manager>("TotalTroopsTrainedAzurongTroopTracker", 13);
}
