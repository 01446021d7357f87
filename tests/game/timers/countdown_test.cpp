/*
 * Tests the shared countdown through a minimal subclass that counts its finishes and keeps its
 * label. Pausing or quitting with time left stores the end time and the save time; a start or a
 * resume reads them back and takes the remaining time from the clock. Between these, frames
 * subtract their length while the activity runs. The tests move frames and the clock by separate
 * calls, so time away is told apart from time played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/saved/time_codec.h"
#include "game/timers/countdown.h"
#include "support/test_world.h"

using namespace game;
using testing_support::TestWorld;

namespace {

// EndProbe holds the end time and LastProbe the time of the save; the name in front is the one log
// messages carry.
constexpr CountdownRow kProbeRow{"ProbeCountdown", {"EndProbe", "LastProbe", "FlagProbe"},
                                 CountdownLabel::hours_minutes_seconds};

// The smallest member: runs while `running`, restores at start and on every resume, counts its
// finishes and keeps its label text.
class ProbeCountdown final : public Countdown {
public:
    ProbeCountdown() : Countdown(kProbeRow) {}
    bool running = true;
    int finished = 0;
    std::string label;

    void on_start() override { LoadTimerData(); }
    void start(int seconds) { start_fresh(seconds); }

protected:
    bool activity_running() const override { return running; }
    void on_resumed() override { LoadTimerData(); }
    void finish_steps() override { ++finished; }
    void draw_labels(const std::string& text) override { label = text; }
};

ProbeCountdown& add_probe(TestWorld& t) { return t.w().create("Probe").add<ProbeCountdown>(); }

// Meant for keys known to hold a readable time: the parsed value is used without asking ok()
// first.
engine::Ticks stored_ticks(TestWorld& t, const char* key) { return *parse_ticks(t.store.get_string(key)).value; }

}  // namespace

// Seconds are rounded to the millisecond and then cut: 14.99 gives 00:14, while 59.9996 becomes
// 60.000 and so 01:00. Whole days fall away: 90061 s is a day and 01:01:01, and 99 h is four days
// and 03:00:00.
TEST(CountdownText, LabelFormsSplitHoursMinutesSecondsAndDropDays) {
    struct Case {
        double seconds;
        CountdownLabel form;
        const char* text;
    };
    constexpr auto ms = CountdownLabel::minutes_seconds;
    constexpr auto hms = CountdownLabel::hours_minutes_seconds;
    const Case cases[] = {
        {0, ms, "00:00"},
        {15, ms, "00:15"},
        {14.99, ms, "00:14"},
        {59.9996, ms, "01:00"},  // rounded to the millisecond first
        {59.9994, ms, "00:59"},
        {20, ms, "00:20"},
        {0, hms, "00:00:00"},
        {500, hms, "00:08:20"},
        {48, hms, "00:00:48"},
        {25 * 3600 + 61, hms, "01:01:01"},
        {99 * 3600.0, hms, "03:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(countdown_text(c.seconds, c.form), c.text) << c.seconds;
    // Absurd values set from outside neither overflow nor throw.
    EXPECT_EQ(countdown_text(3e38, hms).size(), 8u);
    EXPECT_EQ(countdown_text(std::nan(""), hms), "00:00:00");
}

TEST(Countdown, NothingStoredMeansNothingToRestore) {
    TestWorld t;
    auto& probe = add_probe(t);
    t.frames(1);
    EXPECT_EQ(probe.timeRemaining, 0.0f);
    EXPECT_EQ(probe.finished, 0);
    EXPECT_EQ(probe.label, "00:00:00");
}

TEST(Countdown, PauseStoresTheEndTimeAndFlushesResumeRecomputesIt) {
    TestWorld t;
    auto& probe = add_probe(t);
    t.frames(1);
    probe.timeRemaining = 10;
    const int saves = t.store.save_count();
    t.w().pause(true);
    EXPECT_EQ(t.store.save_count(), saves + 1);
    EXPECT_EQ(stored_ticks(t, "EndProbe"), t.clock.utc_now() + 10 * engine::kTicksPerSecond);
    EXPECT_EQ(stored_ticks(t, "LastProbe"), t.clock.utc_now());

    // The end was stored 10 s ahead, so 4 s away leave 6. The second pause stores a new end 6 s
    // ahead, which 30 s away pass by, and that resume finishes once.
    t.away(4);
    t.w().pause(false);
    EXPECT_NEAR(probe.timeRemaining, 6.0f, 1e-3);
    EXPECT_EQ(probe.finished, 0);

    t.w().pause(true);
    t.away(30);
    t.w().pause(false);
    EXPECT_EQ(probe.timeRemaining, 0.0f);
    EXPECT_EQ(probe.finished, 1);
}

TEST(Countdown, ARestoreWithLessThanASecondLeftRunsOutTheRestBeforeFinishing) {
    TestWorld t;
    auto& probe = add_probe(t);
    t.frames(1);
    probe.timeRemaining = 10;
    t.w().pause(true);
    t.away(9.6);
    // 10 - 9.6 leaves 0.4 s, which the restore must not treat as zero: the first frame of 0.3
    // leaves 0.1, and the second finishes.
    t.w().pause(false);
    EXPECT_NEAR(probe.timeRemaining, 0.4f, 1e-3);
    EXPECT_EQ(probe.finished, 0);
    t.frames(1, 0.3);
    EXPECT_EQ(probe.finished, 0);
    t.frames(1, 0.3);
    EXPECT_EQ(probe.finished, 1);
}

TEST(Countdown, PauseWithNothingLeftKeepsTheEarlierKeys) {
    TestWorld t;
    // A readable time, long past, so the start finishes with nothing left, and the pause and the
    // quit find nothing to store.
    t.store.set_string("EndProbe", "12345");
    auto& probe = add_probe(t);
    t.frames(1);  // restores a long-past end: finishes
    ASSERT_EQ(probe.finished, 1);
    t.w().pause(true);
    t.w().quit();
    EXPECT_EQ(t.store.get_string("EndProbe"), "12345");
    EXPECT_FALSE(t.store.has_key("LastProbe"));
}

TEST(Countdown, AFrameThatReachesZeroExactlyFinishesInThatFrame) {
    TestWorld t;
    auto& probe = add_probe(t);
    t.frames(1);
    // 0.5 and 0.25 are exact in binary, so the second frame lands on zero itself and not just
    // below it.
    probe.timeRemaining = 0.5f;
    t.frames(1, 0.25);
    EXPECT_EQ(probe.finished, 0);
    t.frames(1, 0.25);
    EXPECT_EQ(probe.finished, 1);
    EXPECT_EQ(probe.timeRemaining, 0.0f);
    t.frames(10, 0.25);
    EXPECT_EQ(probe.finished, 1);
}

TEST(Countdown, StandsStillWhileNotRunning) {
    TestWorld t;
    auto& probe = add_probe(t);
    probe.running = false;
    t.frames(1);
    // The 100 frames below make 10 s, twice what is left, yet nothing is subtracted; the label is
    // still drawn.
    probe.timeRemaining = 5;
    t.frames(100, 0.1);
    EXPECT_EQ(probe.timeRemaining, 5.0f);
    EXPECT_EQ(probe.label, "00:00:05");
}

TEST(Countdown, ClockMovedBackIsOnlyAWarning) {
    TestWorld t;
    auto& probe = add_probe(t);
    t.frames(1);
    // A fresh start stores its end time at once, 100 s ahead, with no pause needed. With the clock
    // 50 s back, that same end is 150 s away.
    probe.start(100);
    t.clock.advance_seconds(-50);
    t.w().pause(false);
    EXPECT_TRUE(t.log.contains("Possible time cheat detected: system clock moved backwards!"));
    EXPECT_NEAR(probe.timeRemaining, 150.0f, 0.05);
    EXPECT_EQ(probe.finished, 0);
}

TEST(Countdown, AStoredTextThatIsNoTimeCountsAsPassedAndIsReported) {
    for (const char* bad : {"soon", "", "12 34", "+5", "99999999999999999999", "-1", "3155378976000000000"}) {
        SCOPED_TRACE(bad);
        TestWorld t;
        t.store.set_string("EndProbe", bad);
        auto& probe = add_probe(t);
        t.frames(1);
        EXPECT_EQ(probe.finished, 1);
        EXPECT_EQ(probe.timeRemaining, 0.0f);
        bool named = false;
        for (const auto& e : t.log.entries()) {
            named |= e.level == engine::LogLevel::error && e.text.find("\"EndProbe\"") != std::string::npos &&
                     e.text.find(std::string("\"") + bad + "\"") != std::string::npos;
        }
        EXPECT_TRUE(named);
    }
}

TEST(Countdown, ABrokenSaveTimeOnlyLosesTheWarning) {
    TestWorld t;
    t.store.set_string("EndProbe", ticks_to_text(t.clock.utc_now() + 20 * engine::kTicksPerSecond));
    t.store.set_string("LastProbe", "yesterday");
    auto& probe = add_probe(t);
    // A frame of no length starts the component without using up any of the 20 s.
    t.frames(1, 0.0);
    EXPECT_NEAR(probe.timeRemaining, 20.0f, 1e-3);
    EXPECT_EQ(probe.finished, 0);
    EXPECT_TRUE(t.log.contains(
        "ProbeCountdown: the save time stored under \"LastProbe\" is not a decimal integer: \"yesterday\""));
}

TEST(Countdown, AHugeRemainingTimeStillStoresAReadableDate) {
    TestWorld t;
    auto& probe = add_probe(t);
    t.frames(1);
    // Far more seconds than a 64-bit tick count can hold, so the end time has to be limited before
    // it is written as text.
    probe.timeRemaining = 3e38f;
    t.w().quit();
    EXPECT_TRUE(parse_ticks(t.store.get_string("EndProbe")).ok());
}
