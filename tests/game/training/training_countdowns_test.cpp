/*
 * Plays complete training orders through the barracks scenes, from slider and button to credited
 * troops and power. An order is paid when it starts and is kept in the store as a flag, a size and
 * an absolute end time, which is how it survives closing the game. The running countdown and the
 * start hooks can both finish it, and the tests check that either way credits it once. The same
 * template code runs for the different barracks, with the store keys passed in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/fixtures/barracks_scene.h"
#include "game/saved/time_codec.h"
#include "support/test_world.h"

using namespace testing_support;

namespace {

template <class Scene>
struct Game {
    // Declared before the scene so that it is destroyed after it; the scene is built on this
    // world.
    TestWorld t;
    std::unique_ptr<Scene> s;

    // The wheat must be in the store before build(), whose frame runs the start hooks that read
    // it.
    explicit Game(float wheat = 10000) {
        t.store.set_float("TotalWeat", wheat);
        build();
    }
    // Replaces the scene, so references taken from the old one are invalid afterwards.
    void build() {
        s = std::make_unique<Scene>(t.w());
        t.frames(1);
    }
    // The order of steps matters: quit() lets the components save, the scene is dropped before its
    // world is reopened, and the clock moves on before the new start hooks compare it with the end
    // time.
    void close_and_reopen_after(double seconds) {
        t.w().quit();
        s.reset();
        t.away(seconds);
        t.reopen();
        build();
    }
    // The player sets the order with the slider and confirms it with the train button.
    void order(float troops) {
        s->slider->set_value(troops);
        // The button judges the text of the price label, so one frame draws the new price and the
        // next surely reads it.
        t.frames(2);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(s->button->interactable);
        t.tap_at(s->button_on_screen());
    }
};

// The text under the key must be a readable integer, because the parsed value is dereferenced
// unchecked.
engine::Ticks stored_end(TestWorld& t, const char* key) { return *game::parse_ticks(t.store.get_string(key)).value; }

struct Road {
    const char* name;
    const char* total_key;
    const char* order_key;
    const char* flag_key;
    const char* end_key;
    // Duration of an order of 100 troops, in whole seconds, since the check of the end time cuts
    // off fractions.
    double seconds;
};

// Follows one order of 100 troops from tap to credit. Scene is any barracks scene with the common
// member names; the total is called Total_Tenkaido_troops in each manager used here.
template <class Scene>
void run_the_road(const Road& r) {
    SCOPED_TRACE(r.name);
    Game<Scene> g(10000);
    auto& s = *g.s;
    EXPECT_FALSE(s.timerHolder->active_self());
    EXPECT_EQ(s.screenTimer->text(), "00:00:00");

    g.order(100);
    const engine::Ticks ordered_at = g.t.clock.utc_now();  // the tap's frame
    // The label is only close to the price: 100 / 16.65 = 6.006 shows as "6.01K", while exactly
    // 6000 wheat are taken.
    EXPECT_EQ(s.price->text(), "6.01K");
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 4000.0f);
    EXPECT_EQ(g.t.store.get_int(r.flag_key), 1);
    EXPECT_EQ(g.t.store.get_float(r.order_key), 100.0f);
    EXPECT_EQ(stored_end(g.t, r.end_key), ordered_at + static_cast<engine::Ticks>(r.seconds) * engine::kTicksPerSecond);
    EXPECT_TRUE(s.overlay->is_open());
    EXPECT_TRUE(s.timerHolder->active_self());

    // Stops a second short, where nothing may be credited yet; the next run ends half a second
    // past the end.
    g.t.run_for(r.seconds - 1, 0.5);
    EXPECT_EQ(g.t.store.get_float(r.total_key), 0.0f);
    EXPECT_EQ(s.worldTimer->text(), s.screenTimer->text());
    g.t.run_for(1.5, 0.5);
    EXPECT_EQ(g.t.store.get_float(r.total_key), 100.0f);
    EXPECT_EQ(s.manager->Total_Tenkaido_troops, 100.0f);
    EXPECT_EQ(s.power->TotalPower, 1500.0f);  // 15 a troop: the slider reset did not zero the order first
    EXPECT_EQ(g.t.store.get_float("TotalPower"), 1500.0f);
    EXPECT_EQ(g.t.store.get_float(r.order_key), 0.0f);
    EXPECT_EQ(s.manager->Training, 0.0f);
    EXPECT_EQ(s.slider->value(), 0.0f);
    EXPECT_EQ(g.t.store.get_int(r.flag_key), 0);
    EXPECT_FALSE(s.overlay->is_open());
    EXPECT_FALSE(s.timerHolder->active_self());
    EXPECT_EQ(g.t.log.count("Countdown Timer Finished!"), 1);
    // The power label is checked only after one more frame, which lets it draw the new total.
    g.t.frames(1);
    EXPECT_EQ(s.powerLabel->text(), "1,500");
}

}  // namespace

// The times are 5, 6, 4 and 5 seconds a troop.
TEST(TrainingRoad, AHundredTroopsCostSixThousandWheatTrainOnTheirClockAndAdd1500Power) {
    run_the_road<TenkaidoBarracks>({"Tenkaido", "Tenkaido_troops", "TrainingTenkaidoNow", "Traing_Tenkaido_troops",
                                    "CountdownEndTimeTenkaidoTroops", 500});
    run_the_road<ShirotsoBarracks>({"Shirotso", "Shirotso_troops", "TrainingShirotsoNow", "Traing_Shirotso_troops",
                                    "CountdownEndTimeShirotsoTroops", 600});
    run_the_road<MisakiBarracks>({"Misaki", "Misaki_troops", "TrainingMisakiNow", "Traing_Misaki_troops",
                                  "CountdownEndTimeMisakiTroops", 400});
    run_the_road<AzurongBarracks>({"Azurong", "Azurong_troops", "TrainingAzurongNow", "Traing_Azurong_troops",
                                   "CountdownEndTimeAzurongTroops", 500});
}

// At 60 wheat and 4 seconds a troop, 12 troops cost 720 and take 48 seconds. The wheat is exactly
// enough, so this also covers an order that empties the store.
TEST(TrainingRoad, TwelveMisakiTroopsLastFortyEightSecondsAndCost720Wheat) {
    Game<MisakiBarracks> g(720);
    g.order(12);
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 0.0f);
    EXPECT_EQ(stored_end(g.t, "CountdownEndTimeMisakiTroops"), g.t.clock.utc_now() + 48 * engine::kTicksPerSecond);
    EXPECT_NEAR(g.s->countdown->timeRemaining, 48.0f, 0.05);
}

// The order of 10 costs 600, which leaves 99400. A second tap that got through would leave 98800.
TEST(TrainingRoad, TheRunningOrdersOverlayCatchesTheTrainButtonsTaps) {
    Game<TenkaidoBarracks> g(100000);
    g.order(10);
    g.t.frames(2);
    ASSERT_TRUE(g.s->button->interactable);  // the button itself does not know about the order
    g.t.tap_at(g.s->button_on_screen());
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 99400.0f);
}

// 100 of the 500 seconds are played and 1000 pass while closed, so the end lies in the past at the
// next start.
TEST(TrainingRoad, ClosedDuringTheOrderAndReopenedAfterItsEndIsCreditedAtStartUp) {
    Game<TenkaidoBarracks> g;
    g.order(100);
    g.t.run_for(100, 0.5);
    g.s->slider->set_value(7);  // the slider is not the order once it runs
    g.close_and_reopen_after(1000);

    // Credited during the start hooks, before any frame step, with the saved order size.
    EXPECT_EQ(g.t.store.get_float("Tenkaido_troops"), 100.0f);
    EXPECT_EQ(g.s->manager->Total_Tenkaido_troops, 100.0f);
    EXPECT_EQ(g.t.store.get_float("TotalPower"), 1500.0f);
    EXPECT_EQ(g.t.store.get_float("TrainingTenkaidoNow"), 0.0f);
    EXPECT_EQ(g.t.store.get_int("Traing_Tenkaido_troops"), 0);
    EXPECT_FALSE(g.s->overlay->is_open());
    EXPECT_FALSE(g.s->timerHolder->active_self());
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 4000.0f);

    g.t.w().number_style().group_separator = ".";  // a player whose language groups with points
    g.t.frames(1);
    EXPECT_EQ(g.s->powerLabel->text(), "1.500");

    // The first start-up cleared the flag and the order size, so this one finds nothing to credit.
    g.close_and_reopen_after(1000);  // nothing is credited twice
    EXPECT_EQ(g.t.store.get_float("Tenkaido_troops"), 100.0f);
    EXPECT_EQ(g.t.store.get_float("TotalPower"), 1500.0f);
}

// Of 600 seconds, 100 are played and 200 pass while closed, leaving 300. The label floors, so a
// value just below 300 reads "00:04:59".
TEST(TrainingRoad, ReopenedBeforeTheEndTheOrderKeepsItsSizeAndGoesOn) {
    Game<ShirotsoBarracks> g;
    g.order(100);
    g.t.run_for(100, 0.5);
    g.close_and_reopen_after(200);
    EXPECT_EQ(g.s->manager->Training, 100.0f);
    EXPECT_TRUE(g.s->overlay->is_open());
    EXPECT_NEAR(g.s->countdown->timeRemaining, 300.0f, 0.1);
    EXPECT_EQ(g.s->screenTimer->text(), "00:04:59");  // the start-up frame's step already counted

    g.t.run_for(300.5, 0.5);
    EXPECT_EQ(g.t.store.get_float("Shirotso_troops"), 100.0f);
    EXPECT_EQ(g.t.store.get_float("TotalPower"), 1500.0f);
}

// An order already paid for is credited rather than lost: 40 troops at 15 power give 600.
TEST(TrainingRoad, AnUnreadableEndTimeFinishesThePaidOrderAtStartUp) {
    Game<AzurongBarracks> g;
    g.order(40);
    g.t.w().quit();
    g.s.reset();
    // Written between quit and reopening, so that no save at quit can replace it; this is why the
    // steps are done by hand here.
    g.t.store.set_string("CountdownEndTimeAzurongTroops", "12:30 tomorrow");
    g.t.reopen();
    g.build();

    EXPECT_TRUE(g.t.log.contains("TrainAzurongTroopsCountdown: the end time stored under "
                                 "\"CountdownEndTimeAzurongTroops\" is not a decimal integer: \"12:30 tomorrow\"; "
                                 "the activity is taken as finished"));
    EXPECT_EQ(g.t.store.get_float("Azurong_troops"), 40.0f);
    EXPECT_EQ(g.t.store.get_float("TotalPower"), 600.0f);
    EXPECT_EQ(g.t.store.get_int("Traing_Azurong_troops"), 0);
    EXPECT_FALSE(g.s->overlay->is_open());
}

// An end time in the past is not enough; without the running flag, a resume leaves the troops and
// power alone.
TEST(TrainingRoad, ResumingWithNoOrderRunningNeverFinishesOne) {
    Game<TenkaidoBarracks> g;
    g.t.store.set_string("CountdownEndTimeTenkaidoTroops", "5");  // long past
    g.t.w().pause(true);
    g.t.w().pause(false);
    g.t.frames(3);
    EXPECT_FALSE(g.t.log.contains("Countdown Timer Finished!"));
    EXPECT_FALSE(g.t.store.has_key("Tenkaido_troops"));
    EXPECT_EQ(g.t.store.get_float("TotalPower"), 0.0f);
}

// The check comes before any effect: no wheat is taken, no flag is written and the overlay stays
// closed.
TEST(TrainingRoad, AStartWithoutItsManagerIsRefusedAndNothingIsPaid) {
    Game<TenkaidoBarracks> g;
    g.s->countdown->TenkaidoManager = nullptr;
    g.s->countdown->startTraingOrder();
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 10000.0f);
    EXPECT_FALSE(g.t.store.has_key("Traing_Tenkaido_troops"));
    EXPECT_FALSE(g.s->overlay->is_open());
    EXPECT_TRUE(g.t.log.contains("TrainTenkaidoTroopsCountdown on \"TrainingCountdown\": TenkaidoManager is not set"));
}

TEST(TrainingRoad, AnEmptyOrderIsNeverStartedSoItsOverlayCannotStickForGood) {
    Game<MisakiBarracks> g;
    g.s->manager->Training = 0;
    // Called directly, because the button is disabled for a zero price and could not start this
    // order.
    g.s->countdown->startTraingOrder();
    g.t.frames(10);
    EXPECT_FALSE(g.t.store.has_key("Traing_Misaki_troops"));
    EXPECT_FALSE(g.s->overlay->is_open());
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 10000.0f);
    EXPECT_TRUE(g.t.log.contains("TrainMisakiTroopsCountdown: an order of 0 troops has no duration; it was not started"));
}
