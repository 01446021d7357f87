/*
 * Feeds a frame pacer hand-written times and picture changes, and checks which frames it draws and
 * when it wants the next one. Each frame asks draw() first and next() after it, on one pacer that
 * remembers earlier drawings, motion and input, so a result depends on the frames before it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "frontend/frame_pace.h"

using drawing::PictureChange;
using frontend::FramePace;
using Kind = PictureChange::Kind;

namespace {

constexpr double kPeriod = 1.0 / 60;
// With no change due the pacer still wakes, at most a second later.
constexpr double kNothingDue = std::numeric_limits<double>::infinity();

}  // namespace

// Frames of a game, in order: what each brought, whether it is drawn, and when the next runs.
TEST(FramePace, DrawsWhatCanBeSeenAndSleepsUntilTheNextThingDue) {
    struct Frame {
        const char* what;
        double at;
        bool input;
        PictureChange change;
        double change_in;  // the world's next change
        bool drawn;
        double next;  // when the next frame runs
        // True while motion or input within the last second keeps every frame running; a change
        // due at once gives the same wake time without it.
        bool beat;
    };
    // Rows build on each other, so moving or retiming one shifts those below. The creep goes from
    // 0.2 to 0.4 pixel in 0.1 s, which leaves 0.6 pixel at 2 pixels a second: 0.3 s, hence 12.1.
    // In the last row two steps took 1.5 s since the drawing at 13.0, so one more is due 0.75 s
    // on, at 15.25.
    const Frame frames[] = {
        {"the first frame", 10.0, false, {Kind::motion}, kNothingDue, true, 10.0 + kPeriod, true},
        {"every frame runs for a second after motion", 10.5, false, {Kind::none}, kNothingDue, false, 10.5 + kPeriod, true},
        {"a second on, nothing due: asleep for a second", 11.0, false, {Kind::none}, kNothingDue, false, 12.0, false},
        {"a countdown's next second wakes it", 11.2, false, {Kind::none}, 0.3, false, 11.501, false},
        {"a countdown's new second is drawn at once", 11.501, false, {Kind::step}, 1.0, true, 12.501, false},
        {"a step within a tenth of a second of the last drawn frame waits", 11.55, false, {Kind::step}, 2.0, false,
         11.601, false},
        {"then it is drawn", 11.61, false, {Kind::step}, 2.0, true, 12.61, false},
        {"a bar creeps a fifth of a pixel: not drawn, looked at again soon", 11.7, false, {Kind::creep, 0.2f}, 2.0,
         false, 11.8, false},
        {"a fifth more: its pace says the pixel comes in 0.3 s", 11.8, false, {Kind::creep, 0.4f}, 2.0, false, 12.1,
         false},
        {"input: what it changed is drawn at once", 11.9, true, {Kind::step}, kNothingDue, true, 11.9 + kPeriod, true},
        {"and every frame runs for a second", 12.0, false, {Kind::creep, 0.5f}, kNothingDue, false, 12.0 + kPeriod,
         true},
        {"a change due at once runs at the game's rate", 12.95, false, {Kind::none}, 0.0, false, 12.95 + kPeriod,
         false},
        {"motion is drawn at once, asleep or not", 13.0, false, {Kind::motion}, kNothingDue, true, 13.0 + kPeriod,
         true},
        {"bars two steps on since the last drawn frame: looked at again when a step further", 14.5, false,
         {Kind::step, 2.0f}, kNothingDue, true, 15.25, false},
    };
    FramePace pace;
    for (const Frame& f : frames) {
        EXPECT_EQ(pace.draw(f.at, f.input, f.change), f.drawn) << f.what;
        const FramePace::Wake wake = pace.next(f.at, kPeriod, f.change_in);
        EXPECT_NEAR(wake.at, f.next, 1e-6) << f.what;
        EXPECT_EQ(wake.beat, f.beat) << f.what;
    }
}

// However the changes that can wait come, at most 10 frames a second are drawn for them.
TEST(FramePace, GathersStepsToTenFramesASecond) {
    FramePace pace;
    pace.draw(0, false, {Kind::motion});
    int drawn = 0;
    // Ten seconds at 60 frames a second are 600 frames. Drawing every sixth gives 100; if rounding
    // makes a tenth of a second take seven frames, about 86 remain, which the lower bound allows.
    for (double t = 2.0; t < 12.0; t += kPeriod) drawn += pace.draw(t, false, {Kind::step}) ? 1 : 0;
    EXPECT_LE(drawn, 100);
    EXPECT_GE(drawn, 80);
}
