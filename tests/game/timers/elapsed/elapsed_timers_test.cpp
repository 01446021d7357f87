/*
 * Drives countdown timers in a simulated world where frames, pauses, quits and reopenings happen
 * on command. A timer loses time in small steps as frames run, and in one piece for time spent
 * away, at start or at a focus gain. Each scene wires its components and then runs one frame of
 * zero length, so the start hooks are done before a test acts and no time has passed. Start hooks
 * read the store, so a value they should see must be written before that frame.
 */
#include "game/timers/elapsed/elapsed_timers.h"

#include <cmath>
#include <gtest/gtest.h>

#include "game/buildings/building_levels.h"
#include "game/resources/cost_labels.h"
#include "game/resources/player_weat.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"
#include "game/troops/barracks_managers.h"
#include "support/test_world.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

// Minutes and seconds are floored separately, so a negative value can look one unit too large. For
// -7100, -7100 / 60 = -118.33 floors to -119 while the remainder is -20, which gives "-119:-20".
// In the hours form, 90000 seconds are 25 hours, and 25 modulo 24 leaves "01:00:00".
TEST(ElapsedTimerLabels, MinutesAndHoursFormsWithTheirSignRules) {
    struct Case {
        float seconds;
        const char* minutes;
        const char* hours;
    };
    const Case cases[] = {
        {300, "05:00", "00:05:00"},
        {6000, "100:00", "01:40:00"},  // minutes are not wrapped
        {3725, "62:05", "01:02:05"},
        {90000, "1500:00", "01:00:00"},  // whole days dropped
        {59.9f, "00:59", "00:00:59"},
        {0, "00:00", "00:00:00"},
        {-30.5f, "-01:-31", "-01:-01:-31"},  // floors, remainders signed like the value
        {-7100, "-119:-20", "-02:-59:-20"},
        {NAN, "00:00", "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(elapsed_minutes_text(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(elapsed_hours_text(c.seconds), c.hours) << c.seconds;
    }
    // A wild stored value saturates instead of overflowing.
    EXPECT_EQ(elapsed_hours_text(1e30f).substr(0, 6), "07:07:");
}

namespace {

// The wheat field's older timer with its display; build() again after reopen() is a restart.
struct WeatTimerScene {
    // Must outlive the pointers below, which refer to objects created in this world.
    TestWorld t;
    addWeat* timer = nullptr;
    Label* label = nullptr;
    GameObject* collider = nullptr;
    GameObject* holder = nullptr;

    WeatTimerScene() { build(); }
    // Creates fresh objects and repoints all four members at them, so a pointer copied out of the
    // scene before a restart does not follow along.
    void build(bool running = false) {
        auto& o = t.w().create("WheatTimer");
        label = &o.add<Label>();
        collider = &t.w().create("WheatCollider");
        collider->hide();
        holder = &t.w().create("WheatTimerHolder");
        timer = &o.add<addWeat>();
        timer->HarvestTimer = label;
        timer->HarvestWeatCollider = collider;
        timer->harvestTimerHolder = holder;
        // Set before the frame, because the start hook may clear it again when the field is
        // already ready.
        timer->harvestWeat = running;
        t.frames(1, 0.0);
    }
    // The new timer gets its running flag from the argument, since the scene does not carry it
    // over from the old one.
    void restart(bool running = true) {
        t.reopen();
        build(running);
    }
};

}  // namespace

// 100 seconds left minus 40 away gives 60, and half a second of play gives 59.5, which the label
// floors to "00:59".
TEST(ElapsedTimerRestart, TimeAwayComesOffTheStoredRemainingTime) {
    WeatTimerScene s;
    // This timer saves at quit only while running, so the flag has to be set before quit().
    s.timer->harvestWeat = true;
    s.timer->timeValue = 100;
    s.t.w().quit();
    s.t.away(40);
    s.restart();
    EXPECT_FLOAT_EQ(s.timer->timeValue, 60);
    EXPECT_TRUE(s.t.w().settings().run_in_background);
    s.t.frames(1, 0.5);
    EXPECT_FLOAT_EQ(s.timer->timeValue, 59.5f);
    EXPECT_EQ(s.label->text(), "00:59");
}

// Nothing clamps the stored time at start: 100 - 7200 = -7100. The finish then puts 30 back
// instead of counting on from the negative value.
TEST(ElapsedTimerRestart, LongAbsenceGoesNegativeAndARunningTimerFinishesAtItsFirstTick) {
    WeatTimerScene s;
    s.timer->harvestWeat = true;
    s.timer->timeValue = 100;
    s.t.w().quit();
    s.t.away(2 * 3600);
    s.t.reopen();
    // Coming back idle lets the adjusted value be read before the countdown acts on it.
    s.build(/*running=*/false);
    EXPECT_FLOAT_EQ(s.timer->timeValue, -7100) << "adjusted whether running or not";
    EXPECT_EQ(s.label->text(), "-119:-20");

    // One tick with the flag set is enough to finish: the flag drops, the collider appears, the
    // holder hides and the ready key is stored.
    s.timer->harvestWeat = true;
    s.t.frames(1);
    EXPECT_FLOAT_EQ(s.timer->timeValue, 30);
    EXPECT_TRUE(s.t.log.contains("Time Finished"));
    EXPECT_FALSE(s.timer->harvestWeat);
    EXPECT_TRUE(s.collider->active_self());
    EXPECT_FALSE(s.holder->active_self());
    EXPECT_EQ(s.t.store.get_int(keys::kWeatReady), 1);
}

// The world goes on after quit(), so one scene can check both the idle and the running case.
TEST(ElapsedTimerRestart, HarvestTimerSavesAtQuitOnlyWhileRunning) {
    WeatTimerScene s;
    s.t.w().quit();
    EXPECT_FALSE(s.t.store.has_key(keys::kTimeSaveWeat));
    s.timer->harvestWeat = true;
    s.t.w().quit();
    EXPECT_TRUE(s.t.store.has_key(keys::kTimeSaveWeat));
    // The clock has not moved since the quit, so the texts can be compared exactly.
    EXPECT_EQ(s.t.store.get_string(keys::kTimeWeat), unix_seconds_text(s.t.clock.utc_now()));
}

// The stored ready flag wins over the running flag: the scene asks for a running timer, yet start
// stops it and shows the field as ready to harvest.
TEST(ElapsedTimerRestart, ReadyFieldIsShownAtStart) {
    WeatTimerScene s;
    s.t.store.set_int(keys::kWeatReady, 1);
    s.restart(/*running=*/true);
    EXPECT_FALSE(s.timer->harvestWeat);
    EXPECT_TRUE(s.collider->active_self());
    EXPECT_FALSE(s.holder->active_self());
}

// The whole text must be an integer that fits: trailing letters, a leading space, a fraction with
// an exponent and twenty nines are all refused. The 500 seconds away are then not taken off, so
// 100 stays.
TEST(ElapsedTimerRestart, SaveTimeThatIsNoWholeNumberKeepsTheStoredTimeAndNamesTheKey) {
    for (const char* bad : {"12abc", "", " 17", "1.5e9", "99999999999999999999"}) {
        // A new world for each text keeps the log free of entries from the previous one.
        WeatTimerScene s;
        s.t.store.set_float(keys::kTimeSaveWeat, 100);
        s.t.store.set_string(keys::kTimeWeat, bad);
        s.t.away(500);
        s.restart(/*running=*/false);
        EXPECT_FLOAT_EQ(s.timer->timeValue, 100) << bad;
        // Stops here if nothing was logged, because back() on an empty list is undefined.
        ASSERT_FALSE(s.t.log.entries().empty());
        const LogEntry& e = s.t.log.entries().back();
        EXPECT_EQ(e.level, LogLevel::error);
        EXPECT_NE(e.text.find("\"Timeweat\""), std::string::npos) << e.text;
    }
}

// The countdown need not be running for this: harvestWeat stays false, and the away time still
// comes off.
TEST(ElapsedTimerFocus, AwayTimeComesOffAtTheThresholdAndOnlyAfterAPause) {
    // addWeat needs two focus gains in its life, addWood one.
    {
        WeatTimerScene s;
        s.timer->timeValue = 100;
        s.t.w().pause(true);
        s.t.away(30);
        s.t.w().focus(true);
        EXPECT_FLOAT_EQ(s.timer->timeValue, 100) << "the first focus gain of addWeat never takes off";
        s.t.w().pause(true);
        s.t.away(30);
        s.t.w().focus(true);
        // The 30 seconds of the first pause are dropped rather than postponed; otherwise 40 would
        // be left.
        EXPECT_FLOAT_EQ(s.timer->timeValue, 70);
        EXPECT_FLOAT_EQ(s.t.store.get_float(keys::kTimeSaveWeat), 70) << "saved at the focus gain";
    }
    {
        TestWorld t;
        auto& wood = t.w().create("WoodTimer").add<addWood>();
        t.frames(1, 0.0);
        wood.timeValue = 100;
        t.w().focus(true);
        EXPECT_FLOAT_EQ(wood.timeValue, 100) << "no pause before it: nothing was away";
        t.w().pause(true);
        t.away(30);
        t.w().focus(true);
        EXPECT_FLOAT_EQ(wood.timeValue, 70);
        // Losing focus is not a pause. If the old pause mark were still in use, 80 seconds would
        // come off here and leave -10.
        t.away(50);
        t.w().focus(false);
        t.w().focus(true);
        EXPECT_FLOAT_EQ(wood.timeValue, 70) << "that pause was already taken off";
    }
}

// The pause is measured on local time, so the hour set back counts as negative time away: 60 -
// 3600 = -3540, and 100 + 3540 = 3640.
TEST(ElapsedTimerFocus, ClockSetBackDuringAPauseLengthensTheTime) {
    TestWorld t;
    auto& wood = t.w().create("WoodTimer").add<addWood>();
    t.frames(1, 0.0);
    wood.timeValue = 100;
    t.w().pause(true);
    t.clock.set_utc_offset(-3600 * kTicksPerSecond);  // daylight saving ended while away
    t.away(60);
    t.w().focus(true);
    EXPECT_FLOAT_EQ(wood.timeValue, 100 + 3600 - 60);
}

namespace {

// Members are initialised in the order they are declared, and each reference uses an earlier one:
// the world comes first, an object before its components, and the canvas before its child overlay.
struct TrainingTimerScene {
    TestWorld t;
    GameObject& managerObject = t.w().create("TenkaidoManager");
    Tenkaido_Manager& manager = managerObject.add<Tenkaido_Manager>();
    GameObject& wheatObject = t.w().create("Wheat");
    PlayerWeat& wheat = wheatObject.add<PlayerWeat>();
    GameObject& canvas = t.w().create("Canvas");
    GameObject& overlay = t.w().create("TrainingOverlay", &canvas);
    GameObject& holder = t.w().create("TimerHolder");
    energyrecoverytime& timer = t.w().create("TrainingTimer").add<energyrecoverytime>();
    Label& screenLabel = canvas.add<Label>();
    Label& worldLabel = holder.add<Label>();

    TrainingTimerScene() {
        manager.sliderValue = &managerObject.add<Slider>();
        wheat.weatText = &wheatObject.add<Label>();
        canvas.add<Canvas>();
        auto& group = overlay.add<PanelGroup>();
        // Starts closed, so that an open overlay later can only come from the order.
        group.close();
        timer.trainingTroopsHolder = &group;
        timer.Energytime = &screenLabel;
        timer.TenkaidoTroopsTimer = &worldLabel;
        timer.TenkaidoTimerHolder = &holder;
        timer.weat = &wheatObject;
        timer.TenkaidoManager = &managerObject;
        timer.tenkaidoManager = &managerObject;
        // Has to be stored before the frame below, in which the wheat counter picks it up at
        // start.
        t.store.set_float(keys::kTotalWeat, 1000);
        t.frames(1, 0.0);
    }
    // Dereferences the lookup unchecked, relying on the constructor having added the panel group.
    PanelGroup& group() { return *overlay.get<PanelGroup>(); }
};

}  // namespace

// Each troop takes 7 seconds and 30 wheat: 10 troops need 70 seconds, and 1000 - 300 leaves 700
// wheat.
TEST(ElapsedOrderTimer, TenTroopsTakeSeventySecondsAndCostThreeHundredWheat) {
    TrainingTimerScene s;
    EXPECT_FALSE(s.holder.active_self()) << "no order at start: the display is hidden";
    // Shown by hand so that the finish has something visible to hide.
    s.holder.show();
    s.manager.Training = 10;
    s.timer.startTraingOrder();
    EXPECT_FLOAT_EQ(s.timer.timeValue, 70);
    EXPECT_FLOAT_EQ(s.wheat.Totalweat, 700);
    EXPECT_FLOAT_EQ(s.t.store.get_float(keys::kTotalWeat), 700);
    EXPECT_EQ(s.t.store.get_int(keys::kTrainingFlagTenkaido), 1);
    EXPECT_TRUE(s.group().is_open());

    s.t.frames(1, 0.5);
    EXPECT_EQ(s.screenLabel.text(), "00:01:09");
    // With the half second above this makes exactly 70. Steps of 0.5 have no rounding error in a
    // float, so the time lands on 0 itself and the order is still open.
    s.t.run_for(69.5, 0.5);
    EXPECT_EQ(s.t.store.get_int(keys::kTrainingFlagTenkaido), 1) << "0 reached; the finish is one tick later";
    s.t.frames(1, 0.5);
    EXPECT_EQ(s.t.store.get_int(keys::kTrainingFlagTenkaido), 0);
    EXPECT_FLOAT_EQ(s.manager.Total_Tenkaido_troops, 10);
    EXPECT_FLOAT_EQ(s.t.store.get_float(keys::kTenkaidoTroops), 10);
    EXPECT_EQ(s.group().alpha, 0);
    EXPECT_FALSE(s.group().blocks_raycasts);
    EXPECT_FALSE(s.holder.active_self());
    EXPECT_EQ(s.screenLabel.text(), "00:00:00");
    // Further ticks at zero must not credit the ten troops again.
    s.t.frames(3, 0.5);
    EXPECT_FLOAT_EQ(s.manager.Total_Tenkaido_troops, 10) << "finished once";
}

// Unlike the harvest timer, this one writes its time at quit without an order. The 300 is the
// value it holds when nothing has set it.
TEST(ElapsedOrderTimer, OrderTimersSaveAtQuitAlwaysAndScreenLabelNeverShowsBelowZero) {
    TrainingTimerScene s;
    s.manager.Training = 3;
    s.t.w().quit();
    EXPECT_FLOAT_EQ(s.t.store.get_float(keys::kTimeSave), 300) << "saved although idle";
    EXPECT_FLOAT_EQ(s.t.store.get_float(keys::kTrainingTenkaidoNow), 3) << "with the manager's order";

    s.timer.startTraingOrder();
    // The plain hours form would give "-01:-01:-50" here, so the zero text shows that this label
    // is clamped.
    s.timer.timeValue = -50;
    s.t.frames(1);
    EXPECT_EQ(s.screenLabel.text(), "00:00:00");
    EXPECT_EQ(s.t.store.get_int(keys::kTrainingFlagTenkaido), 0) << "finished at the first tick";
}

// The stored flag alone marks an order as running. It is written before the timer exists, and the
// overlay is closed first, so its opening must come from the start hook.
TEST(ElapsedOrderTimer, RunningOrderRestoresItsOverlayAtStart) {
    TestWorld t;
    t.store.set_int(keys::kTrainingFlagTenkaido, 1);
    auto& group = t.w().create("Overlay").add<PanelGroup>();
    group.close();
    auto& holder = t.w().create("Holder");
    auto& timer = t.w().create("Timer").add<energyrecoverytime>();
    timer.trainingTroopsHolder = &group;
    timer.TenkaidoTimerHolder = &holder;
    t.frames(1, 0.0);
    EXPECT_EQ(timer.trainingTenkaidoSave, 1);
    EXPECT_TRUE(group.is_open());
    EXPECT_TRUE(holder.active_self());
}

namespace {

struct UpgradeTimerScene {
    TestWorld t;
    GameObject& levelObject = t.w().create("TenkaidoLevel");
    Upgrade_Tenkaido_Building& level = levelObject.add<Upgrade_Tenkaido_Building>();
    GameObject& woodObject = t.w().create("Wood");
    PlayerWood& wood = woodObject.add<PlayerWood>();
    GameObject& priceObject = t.w().create("Price");
    woodCost& price = priceObject.add<woodCost>();
    GameObject& holder = t.w().create("UpgradeTimerHolder");
    GameObject& sound = t.w().create("UpgradeSound");
    upgradeTenkaidoBuildingTime& timer = t.w().create("UpgradeTimer").add<upgradeTenkaidoBuildingTime>();

    // The level and the wood are stored before the frame because the components load them at
    // start.
    explicit UpgradeTimerScene(int startLevel) {
        t.store.set_int(keys::kLevelTenkaido, startLevel);
        t.store.set_float(keys::kTotalWood, 5000);
        wood.weatText = &woodObject.add<Label>();
        price.woodCosting = 20;
        sound.add<AudioSource>().clip = "upgrade";
        timer.TenkaidoUpgradeBuilding = &levelObject;
        timer.woodCost = &priceObject;
        // The field is called weat, but this timer pays in wood, so it gets the wood object.
        timer.weat = &woodObject;
        timer.TenkaidoTimerHolder = &holder;
        timer.UpgradeSFX = sound.get<AudioSource>();
        timer.trainingTroopsHolder = &t.w().create("Overlay").add<PanelGroup>();
        t.frames(1, 0.0);
        price.woodCosting = 20;  // the level may have written its own price
    }
    // Looks through the world's media for the clip name given in the constructor, so the two
    // strings must match.
    bool upgradeSounded() const {
        for (const auto& m : t.world->media()) {
            if (m.name == "upgrade") return true;
        }
        return false;
    }
};

}  // namespace

// With the price at 20 the upgrade costs 600 wood. As with troop orders, reaching zero is not yet
// the finish: after 10 seconds the level is still 0, and the next tick raises it.
TEST(ElapsedUpgradeTimer, FirstUpgradeFromLevelZeroLastsTenSeconds) {
    UpgradeTimerScene s(0);
    EXPECT_FLOAT_EQ(s.timer.timeValue, 0) << "the initial 300 does not survive the start";
    s.timer.startTraingOrder();
    EXPECT_FLOAT_EQ(s.timer.timeValue, 10);
    EXPECT_FLOAT_EQ(s.wood.Totalwood, 5000 - 600);
    EXPECT_FLOAT_EQ(s.t.store.get_float(keys::kTotalWood), 5000 - 600);
    EXPECT_TRUE(s.holder.active_self());
    EXPECT_EQ(s.t.store.get_int(keys::kUpgradeFlagTenkaido), 1);
    s.t.run_for(10, 0.5);
    EXPECT_EQ(s.level.TenkaidoBuildingLevel, 0);
    s.t.frames(1, 0.5);
    EXPECT_EQ(s.level.TenkaidoBuildingLevel, 1);
    EXPECT_EQ(s.t.store.get_int(keys::kUpgradeFlagTenkaido), 0);
    EXPECT_FALSE(s.holder.active_self());
    EXPECT_TRUE(s.upgradeSounded());
}

// From level 3 the start leaves the time at 0, so there is no wait, but the level still changes in
// a tick and not inside the start call.
TEST(ElapsedUpgradeTimer, LaterUpgradeCompletesAtTheNextTick) {
    UpgradeTimerScene s(3);
    s.timer.startTraingOrder();
    EXPECT_FLOAT_EQ(s.timer.timeValue, 0);
    s.t.frames(1);
    EXPECT_EQ(s.level.TenkaidoBuildingLevel, 4);
    EXPECT_EQ(s.t.store.get_int(keys::kUpgradeFlagTenkaido), 0);
}
