#include "game/buildings/upgrade_countdowns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../buildings/building_fixture.h"
#include "support/test_world.h"

using namespace testing_support;

namespace {

// Records the building's level at its first frame step: put first in the scene, it shows what
// the start hooks left behind.
struct FirstFrameProbe : engine::Component {
    const game::BuildingLevel* level = nullptr;
    int seen = -1;
    void on_frame() override {
        if (seen < 0) seen = level->TenkaidoBuildingLevel;
    }
};

template <class Scene>
void expect_finished(TestWorld& t, Scene& s, int newLevel, float powerBefore) {
    EXPECT_EQ(s.level->TenkaidoBuildingLevel, newLevel);
    EXPECT_EQ(t.store.get_int(std::string(s.level->level_row().level_key)), newLevel);
    EXPECT_EQ(s.power->TotalPower, powerBefore + 150);
    EXPECT_EQ(s.countdown->trainingTenkaidoSave, 0);
    EXPECT_EQ(t.store.get_int(std::string(s.countdown->upgrade_row().countdown.keys.flag)), 0);
    EXPECT_FALSE(s.timerHolder->active_self());
    EXPECT_EQ(s.overlay->alpha, 0);
    EXPECT_FALSE(s.overlay->blocks_raycasts);
    EXPECT_EQ(s.sounds(), 1);
    EXPECT_EQ(s.tracker->upgradeCount, 1);
    EXPECT_TRUE(t.log.contains("Countdown Timer Finished!"));
}

}  // namespace

// Each member: its keys, its first-upgrade duration, and the five steps of a start.
TEST(UpgradeCountdowns, TheFirstUpgradeOfEachBuildingPaysMarksAndTakesItsDuration) {
    struct Expect {
        std::string flag, end, last;
        float first;
    };
    auto check = [](auto&& s, TestWorld& t, const Expect& e) {
        SCOPED_TRACE(e.flag);
        t.store.set_float("TotalWood", 5000);
        s.build();
        t.frames(1);
        EXPECT_EQ(s.countdown->KEY_END_TIME, e.end);
        EXPECT_EQ(s.countdown->KEY_LAST_SYSTEM_TIME, e.last);
        ASSERT_TRUE(s.button->clickable());
        s.button->click();  // 30 × 30 wood at level 0
        EXPECT_EQ(s.countdown->trainingTenkaidoSave, 1);
        EXPECT_EQ(t.store.get_int(e.flag), 1);
        EXPECT_TRUE(s.timerHolder->active_self());
        EXPECT_EQ(s.overlay->alpha, 1);
        EXPECT_TRUE(s.overlay->blocks_raycasts);
        EXPECT_EQ(s.wood->Totalwood, 4100);
        EXPECT_EQ(t.store.get_float("TotalWood"), 4100);
        EXPECT_EQ(s.countdown->timeRemaining, e.first);
        const engine::Ticks end = t.clock.utc_now() + static_cast<engine::Ticks>(e.first) * engine::kTicksPerSecond;
        EXPECT_EQ(t.store.get_string(e.end), std::to_string(end));
        EXPECT_TRUE(t.store.has_key(e.last));

        t.run_for(e.first - 0.5);
        EXPECT_EQ(s.level->TenkaidoBuildingLevel, 0);
        t.run_for(1.0);
        EXPECT_EQ(s.level->TenkaidoBuildingLevel, 1);
        EXPECT_EQ(t.store.get_int(e.flag), 0);
    };
    {
        TestWorld t;
        check(AzurongBuilding(t), t, {"upgradeAzurongbuilding", "CountdownEndTimeAzurongBuilding",
                                      "LastSystemTimeAzurongBuilding", 50});
    }
    {
        TestWorld t;
        check(MisakiBuilding(t), t, {"upgradeMisakibuilding", "CountdownEndTimeMisakiBuilding",
                                     "LastSystemTimeMisakiBuilding", 30});
    }
    {
        TestWorld t;
        check(ShirotsoBuilding(t), t, {"upgradeShirotsobuilding", "CountdownEndTimeShirotsoBuilding",
                                       "LastSystemTimeShirotsoBuilding", 50});
    }
    {
        TestWorld t;
        check(WeatBuilding(t), t, {"upgradeWeatbuilding", "CountdownEndTimeWeatBuilding",
                                   "LastSystemTimeWeatBuilding", 10});
    }
    {
        TestWorld t;
        check(WoodBuilding(t), t, {"upgradeWoodbuilding", "CountdownEndTimeWoodBuilding",
                                   "LastSystemTimeWoodBuilding", 30});
    }
    {
        TestWorld t;
        check(TenkaidoBuilding(t), t, {"upgradeTENKAIDObuilding", "CountdownEndTimeTenkaidoBuilding",
                                       "LastSystemTimeTenkaidoBuilding", 50});
    }
}

TEST(UpgradeCountdowns, AnUpgradeThatEndsWhileRunningRaisesTheLevelAndTellsTheTracker) {
    TestWorld t;
    t.store.set_int("Tenkaido_building", 1);  // next: 90 s for 30 × 90 wood
    t.store.set_float("TotalWood", 3000);
    t.store.set_float("TotalPower", 40);
    TenkaidoBuilding s(t);
    s.build();
    t.frames(1);
    EXPECT_EQ(s.screenTimer->text(), "00:01:30") << "idle, it shows the next upgrade's duration";
    s.button->click();
    EXPECT_EQ(s.wood->Totalwood, 300);
    EXPECT_EQ(s.countdown->timeRemaining, 90);
    t.frames(1, 0.5);
    EXPECT_EQ(s.screenTimer->text(), "00:01:29");
    EXPECT_EQ(s.worldTimer->text(), "00:01:29");
    t.frames(1);
    EXPECT_FALSE(s.button->interactable) << "300 wood do not cover the next price";

    t.run_for(89.0);
    EXPECT_EQ(s.level->TenkaidoBuildingLevel, 1);
    t.run_for(1.0);
    expect_finished(t, s, 2, 40);
    // Row 2 is in place: the next duration shows on the idle countdown, the next price in the holder.
    EXPECT_EQ(s.countdown->timeRemaining, 100);
    EXPECT_EQ(s.screenTimer->text(), "00:01:40");
    EXPECT_EQ(s.price->woodCosting, 170);
    EXPECT_EQ(s.slider->max_value, 70);
    EXPECT_EQ(t.store.get_float("TotalPower"), 190);
    // The tracker's countToReward is 1: the Tenkaido milestone's two rewards.
    EXPECT_EQ(t.store.get_int("NewItemCount"), 2);
    // Idle at 100 s: the countdown stands still.
    t.run_for(5);
    EXPECT_EQ(s.countdown->timeRemaining, 100);
}

TEST(UpgradeCountdowns, TheFinishStepsRunInOrder) {
    TestWorld t;
    t.store.set_float("TotalWood", 3000);
    TenkaidoBuilding s(t);
    s.build();
    t.frames(1);
    s.button->click();
    // The finish log comes before the tracker's; the power's counter animation before the sound.
    t.run_for(51);
    std::vector<std::string> infos;
    for (const auto& e : t.log.entries()) infos.push_back(e.text);
    auto at = [&](const std::string& text) {
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (infos[i] == text) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_LT(at("Countdown Timer Finished!"), at("UpgradeTracker upgraded 1 times."));
    EXPECT_GE(at("Countdown Timer Finished!"), 0);
    const auto& media = t.w().media();
    ASSERT_GE(media.size(), 2u);
    EXPECT_EQ(media[media.size() - 2].name, "WeatAddedAnimation") << "power before the sound";
    EXPECT_EQ(media.back().name, "upgrade");
}

TEST(UpgradeCountdowns, QuitWithTimeLeftAndRestartLaterResumesFromTheEndTime) {
    TestWorld t;
    t.store.set_int("Tenkaido_building", 2);  // next: 100 s
    t.store.set_float("TotalWood", 10000);
    {
        TenkaidoBuilding s(t);
        s.build();
        t.frames(1);
        s.button->click();
        EXPECT_EQ(s.countdown->timeRemaining, 100);
        t.w().quit();
    }
    t.reopen();
    t.away(40);
    TenkaidoBuilding s(t);
    s.build();
    EXPECT_EQ(s.overlay->alpha, 0);
    t.frames(1, 0.0);  // the first frame of a reopened game: starts, then the frame step
    // The level wrote its row's 100 s at creation; the running upgrade's restore replaced it.
    EXPECT_EQ(s.countdown->timeRemaining, 60);
    EXPECT_EQ(s.screenTimer->text(), "00:01:00");
    EXPECT_EQ(s.overlay->alpha, 1);
    EXPECT_TRUE(s.overlay->blocks_raycasts);
    EXPECT_EQ(s.countdown->trainingTenkaidoSave, 1);
    t.run_for(59.5);
    EXPECT_EQ(s.level->TenkaidoBuildingLevel, 2);
    t.run_for(1.0);
    expect_finished(t, s, 3, 0);
}

namespace {

// The Tenkaido barracks at level 2 with its 100 s upgrade running for 10 s.
struct RunningUpgrade {
    TestWorld t;
    TenkaidoBuilding s{t};
    RunningUpgrade() {
        t.store.set_int("Tenkaido_building", 2);
        t.store.set_float("TotalWood", 10000);
        s.build();
        t.frames(1);
        s.button->click();
        t.run_for(10);
    }
};

}  // namespace

// The machine suspended (or the clock set) while the game runs: the frame clock did not move,
// the countdown takes its remaining time again from its stored end time.
TEST(UpgradeCountdowns, AClockJumpWhileRunningRecomputesTheRemainingTimeFromTheEndTime) {
    struct Case {
        double jump;
        float remaining;  // after the next frame of 0.5 s
        const char* label;
        bool warned;
    };
    const Case cases[] = {
        {30, 59.5f, "00:00:59", false},     // asleep for thirty seconds
        {-600, 689.5f, "00:11:29", true},   // set back: an end further away, and reported
        {1.9, 89.5f, "00:01:29", false},    // within the two seconds, the frames alone count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        RunningUpgrade u;
        u.t.away(c.jump);
        u.t.frames(1, 0.5);
        EXPECT_NEAR(u.s.countdown->timeRemaining, c.remaining, 0.01f);
        EXPECT_EQ(u.s.screenTimer->text(), c.label);
        EXPECT_EQ(u.s.level->TenkaidoBuildingLevel, 2);
        EXPECT_EQ(u.t.log.contains("Possible time cheat detected: system clock moved backwards!"), c.warned);
    }
}

TEST(UpgradeCountdowns, ASuspendPastTheEndFinishesTheUpgradeInTheFirstFrameAfter) {
    RunningUpgrade u;
    u.t.away(8 * 3600);
    u.t.frames(1);
    expect_finished(u.t, u.s, 3, 0);
}

TEST(UpgradeCountdowns, AnUpgradeWhoseEndPassedWhileClosedFinishesBeforeTheFirstFrame) {
    TestWorld t;
    t.store.set_float("TotalWood", 10000);
    {
        TenkaidoBuilding s(t);
        s.build();
        t.frames(1);
        s.button->click();  // level 0: 50 s
        t.run_for(10);
        t.w().pause(true);  // the end time is stored at the pause; then the game is killed
    }
    t.reopen();
    t.away(300);
    auto& probe = t.w().create("Probe").add<FirstFrameProbe>();
    TenkaidoBuilding s(t);
    s.build();
    probe.level = s.level;
    t.frames(1);
    EXPECT_EQ(probe.seen, 1);
    expect_finished(t, s, 1, 0);
    EXPECT_EQ(s.countdown->timeRemaining, 90) << "the next duration, from row 1";
    EXPECT_EQ(s.price->woodCosting, 90);
}

TEST(UpgradeCountdowns, IdleAfterARestartTheCountdownShowsTheNextDuration) {
    TestWorld t;
    t.store.set_int("Misaki_building", 3);
    MisakiBuilding s(t);
    s.build();
    t.frames(1);
    EXPECT_EQ(s.countdown->timeRemaining, 160);
    EXPECT_FALSE(s.timerHolder->active_self());
    EXPECT_EQ(s.screenTimer->text(), "00:02:40");
}

TEST(UpgradeCountdowns, TheLastUpgradeReachesTheTopAndHidesTheControls) {
    TestWorld t;
    t.store.set_int("Weat_building", 28);
    t.store.set_float("TotalWood", 30 * 7800);
    WeatBuilding s(t);
    s.build();
    t.frames(1);
    EXPECT_TRUE(s.button->interactable);
    s.button->click();
    EXPECT_EQ(s.wood->Totalwood, 0);
    t.w().pause(true);
    t.away(64000);
    t.w().pause(false);  // the resume restores and finishes
    EXPECT_EQ(s.level->TenkaidoBuildingLevel, 29);
    EXPECT_EQ(s.wheat->weatPerAdding, 7000);
    EXPECT_FALSE(s.buttonObject->active_self());
    EXPECT_FALSE(s.costDisplay->active_self());
}

TEST(UpgradeCountdowns, AStartThatCannotCompleteChangesNothing) {
    // No price holder to pay with, or no duration to count down: nothing is marked, paid or stored.
    for (int broken : {0, 1}) {
        SCOPED_TRACE(broken);
        TestWorld t;
        t.store.set_float("TotalWood", 5000);
        t.store.set_int("Tenkaido_building", broken == 0 ? 0 : 35);  // 35: a tampered level, no row
        TenkaidoBuilding s(t);
        s.build();
        if (broken == 0) s.countdown->woodCost = nullptr;
        t.frames(1);
        s.countdown->startTraingOrder();
        EXPECT_EQ(s.countdown->trainingTenkaidoSave, 0);
        EXPECT_FALSE(t.store.has_key("upgradeTENKAIDObuilding"));
        EXPECT_FALSE(t.store.has_key("CountdownEndTimeTenkaidoBuilding"));
        EXPECT_EQ(s.wood->Totalwood, 5000);
        EXPECT_EQ(s.overlay->alpha, 0);
        ASSERT_FALSE(t.log.entries().empty());
        EXPECT_EQ(t.log.entries().back().level, engine::LogLevel::error);
    }
}
