/*
 * Plays whole harvests in a TestWorld and checks the stored keys, the visible objects, the timer
 * text and the log after taps, passing time, pauses and restarts. A tap pays the yield at once,
 * sets the field's ready flag to 0 and starts a countdown; the end of the countdown sets the flag
 * back to 1 and shows the field again. Most of the tests start from ReadyWheat, which fills the
 * store before it builds the scene. Whatever has to survive a restart must go through that store,
 * because the scene itself is destroyed and built anew.
 */
#include <gtest/gtest.h>

#include "game/fixtures/harvest_field_scene.h"
#include "support/test_world.h"

using testing_support::TestWorld;
using testing_support::WheatFieldScene;
using testing_support::WoodFieldScene;

namespace {

// Adds up the comparison itself, true counting as 1, so media events of another kind leave the
// total alone.
int sounds(const engine::World& w) {
    int n = 0;
    for (const auto& m : w.media()) n += m.kind == engine::MediaEvent::Kind::sound;
    return n;
}

// A game whose wheat field is ready, with 700 wheat saved.
struct ReadyWheat {
    TestWorld t;
    // Declared after `t` so that it is destroyed before it: the scene goes while the world it was
    // built on still exists.
    std::unique_ptr<WheatFieldScene> s;

    // The keys must be in the store before build() runs its frame. Without the ready flag the
    // scene would start as a new game does, with the field hidden and 15 seconds to wait.
    ReadyWheat() {
        t.store.set_int("weatHaventHavested", 1);
        t.store.set_float("TotalWeat", 700);
        build();
    }
    // The one frame lets the components start, so a test sees the state they chose from the store.
    void build() {
        s = std::make_unique<WheatFieldScene>(t.w());
        t.frames(1);
    }
    // The old scene is released before its world is reopened, then a new one is built from what
    // the store kept. References taken from the old `*s` dangle afterwards, so tests that restart
    // read through `g.s` each time.
    void restart() {
        s.reset();
        t.reopen();
        build();
    }
    void tap() { t.tap_at(s->field_on_screen(t.w())); }
};

}  // namespace

TEST(HarvestRoad, TapYieldsOnceAndTheFieldRegrowsInFifteenSeconds) {
    ReadyWheat g;
    auto& s = *g.s;
    EXPECT_TRUE(s.field->active_self());
    EXPECT_FALSE(s.timerHolder->active_self());
    EXPECT_FALSE(s.countdown->harvestWeat);
    EXPECT_EQ(s.timer->text(), "00:00");

    g.tap();
    // 700 saved plus a yield of 600 makes 1300, already stored when tap() returns.
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 1300.0f);
    EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 0);
    EXPECT_FALSE(s.field->active_self());
    EXPECT_TRUE(s.timerHolder->active_self());
    EXPECT_EQ(s.timer->text(), "00:15");
    EXPECT_EQ(sounds(g.t.w()), 1);
    EXPECT_EQ(s.effect->flights().size(), 5u);

    // Half a second leaves about 14.5 s, and the label drops the fraction: "00:14", not "00:15".
    g.t.frames(1, 0.5);
    EXPECT_EQ(s.timer->text(), "00:14");
    EXPECT_EQ(s.counter->text(), "1.30K");
    // 0.5 + 14.4 = 14.9 s is just short of the 15; the next 0.2 s crosses the end.
    g.t.run_for(14.4);
    EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 0);
    g.t.run_for(0.2);
    EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 1);
    EXPECT_TRUE(g.t.log.contains("Countdown Timer Finished!"));
    EXPECT_TRUE(s.field->active_self());
    EXPECT_FALSE(s.timerHolder->active_self());
    EXPECT_EQ(s.timer->text(), "00:00");

    g.t.run_for(60);  // ready and waiting: no second yield, no second regrow
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 1300.0f);
    EXPECT_EQ(g.t.log.count("Countdown Timer Finished!"), 1);
}

TEST(HarvestRoad, ADragOfTheCameraOverTheFieldHarvestsNothing) {
    ReadyWheat g;
    const engine::Vec2 at = g.s->field_on_screen(g.t.w());
    // The press starts 40 to the left and the release lands on the very point that tap() uses, so
    // the end position alone must not count as a tap.
    g.t.drag_at({at.x - 40, at.y}, at);
    g.t.frames(5);
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 700.0f);
    EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 1);
    EXPECT_TRUE(g.s->field->active_self());
    EXPECT_EQ(sounds(g.t.w()), 0);
}

TEST(HarvestRoad, PauseKeepsTheRegrowGoingOnTheClock) {
    ReadyWheat g;
    g.tap();
    g.t.run_for(5);
    g.t.w().pause(true);
    g.t.away(4);
    g.t.w().pause(false);
    // 15 s less 5 played and 4 away leaves 6; the tolerance allows for frame steps.
    EXPECT_NEAR(g.s->countdown->timeRemaining, 6.0f, 0.05);

    // 60 s away outlasts the 6 s left. No frame is run before the checks, so the resume itself has
    // to finish the regrow.
    g.t.w().pause(true);
    g.t.away(60);
    g.t.w().pause(false);
    EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 1);
    EXPECT_TRUE(g.s->field->active_self());
}

TEST(HarvestRoad, ClosedDuringTheRegrowAndReopenedAfterItsEndTheFieldIsReadyAtStart) {
    ReadyWheat g;
    g.tap();
    g.t.run_for(3);
    g.t.w().quit();
    // 3 s played and 30 s closed pass the 15 s, so the start after restart() must settle the
    // finished regrow. The total stays 1300, as the yield was paid at the tap.
    g.t.away(30);
    g.restart();
    EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 1);
    EXPECT_TRUE(g.s->field->active_self());
    EXPECT_FALSE(g.s->timerHolder->active_self());
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 1300.0f);
}

TEST(HarvestRoad, ReopenedBeforeTheEndTheRegrowGoesOn) {
    ReadyWheat g;
    g.tap();
    g.t.run_for(3);
    g.t.w().quit();
    g.t.away(4);
    g.restart();
    // 15 - 3 - 4 = 8 s left; the 8.2 s run below then crosses the end.
    EXPECT_NEAR(g.s->countdown->timeRemaining, 8.0f, 0.05);
    EXPECT_FALSE(g.s->field->active_self());
    g.t.run_for(8.2);
    EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 1);
    EXPECT_TRUE(g.s->field->active_self());
}

TEST(HarvestRoad, AReadyFieldStaysReadyWithNoExtraYieldHoweverLongItIsClosed) {
    ReadyWheat g;
    g.tap();
    g.t.run_for(16);
    g.t.w().quit();
    // Each pass ends with quit(), so the next absence again begins with the game closed.
    for (double away : {60.0, 86400.0 * 30}) {
        g.t.away(away);
        g.restart();
        g.t.run_for(2);
        EXPECT_EQ(g.t.store.get_float("TotalWeat"), 1300.0f);
        EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 1);
        EXPECT_TRUE(g.s->field->active_self());
        EXPECT_FALSE(g.s->countdown->harvestWeat);
        g.t.w().quit();
    }
}

TEST(HarvestRoad, NewGameGrowsTheFirstHarvestAtOnce) {
    TestWorld t;
    WheatFieldScene s(t.w());
    t.frames(1);
    EXPECT_FALSE(s.field->active_self());
    EXPECT_EQ(s.timer->text(), "00:15");
    t.run_for(15.2);
    EXPECT_EQ(t.store.get_int("weatHaventHavested"), 1);
    EXPECT_TRUE(s.field->active_self());
    EXPECT_EQ(t.store.get_float("TotalWeat"), 0.0f);
}

TEST(HarvestRoad, TheWoodFieldRegrowsInTwentySecondsOnItsOwnKeys) {
    TestWorld t;
    // Both flags start at 1, so a wood harvest that touched the wheat keys would show.
    t.store.set_int("woodHaventHavested", 1);
    t.store.set_int("weatHaventHavested", 1);
    WoodFieldScene s(t.w(), 250);
    t.frames(1);
    t.tap_at(s.field_on_screen(t.w()));
    EXPECT_EQ(t.store.get_float("TotalWood"), 250.0f);
    EXPECT_FALSE(t.store.has_key("TotalWeat"));
    EXPECT_EQ(t.store.get_int("woodHaventHavested"), 0);
    EXPECT_EQ(t.store.get_int("weatHaventHavested"), 1);
    EXPECT_EQ(s.timer->text(), "00:20");
    // 19.8 s is just short of 20; the 0.4 s after the pause brings it to 20.2.
    t.run_for(19.8);
    EXPECT_EQ(t.store.get_int("woodHaventHavested"), 0);
    t.w().pause(true);
    EXPECT_TRUE(t.store.has_key("CountdownEndTimeWood"));
    EXPECT_FALSE(t.store.has_key("CountdownEndTimeWeat"));
    t.w().pause(false);
    t.run_for(0.4);
    EXPECT_EQ(t.store.get_int("woodHaventHavested"), 1);
}

TEST(HarvestRoad, WithoutTheMainCameraATapIsReportedAndHarvestsNothing) {
    ReadyWheat g;
    // The camera still exists, but renaming it is enough to make the tap fail.
    g.s->camera->set_name("Other Camera");
    g.tap();
    EXPECT_EQ(g.t.store.get_float("TotalWeat"), 700.0f);
    EXPECT_TRUE(g.s->field->active_self());
    ASSERT_FALSE(g.t.log.entries().empty());
    EXPECT_EQ(g.t.log.entries().back().level, engine::LogLevel::error);
}

namespace {

// A second wheat field's countdown, on its own keys, beside the first one on the wheat store.
inline constexpr game::HarvestCountdownRow kSecondWheatRow{
    {"addSecondWeatCountdown", {"CountdownEndTimeWeat2", "LastSystemTimeWeat2", "weat2HaventHavested"},
     game::CountdownLabel::minutes_seconds},
    15.0f};

// add<T>() creates a component from its type alone, so the row has to be bound in a class with a
// default constructor.
class addSecondWeatCountdown final : public game::HarvestCountdown {
public:
    addSecondWeatCountdown() : HarvestCountdown(kSecondWheatRow) {}
};

}  // namespace

TEST(HarvestRoad, ASecondFieldOnTheSameStoreHarvestsThroughItsOwnCountdown) {
    ReadyWheat g;
    g.t.store.set_int("weat2HaventHavested", 1);
    auto& s = *g.s;
    auto& second = s.holder->add<addSecondWeatCountdown>();
    auto& field = g.t.w().create("SecondField");
    auto& tap = field.add<game::HarvestWeat>();
    // This link ties the countdown to the second field. The tap component is given only the holder
    // object, not a countdown, and the checks below require that its tap starts `second` and
    // leaves the first countdown and its flag alone.
    second.HarvestWeatCollider = &field;
    second.harvestTimerHolder = s.timerHolder;
    second.HarvestTimer = s.timer;
    tap.addWeatHavest = s.holder;
    tap.harvestTimerHolder = s.timerHolder;
    tap.harvestWeat = s.sound;
    tap.wheatHarvestAnimation = &s.effect->game_object();
    g.t.frames(1);

    // Called directly, so the second field needs no place on the screen and no camera.
    tap.on_tap();
    EXPECT_TRUE(second.harvestWeat);
    EXPECT_EQ(g.t.store.get_int("weat2HaventHavested"), 0);
    EXPECT_FALSE(s.countdown->harvestWeat);
    EXPECT_EQ(g.t.store.get_int("weatHaventHavested"), 1);
    EXPECT_FALSE(field.active_self());
    EXPECT_TRUE(s.field->active_self());
}
