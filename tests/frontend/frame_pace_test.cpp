#include <gtest/gtest.h>

#include "frontend/frame_pace.h"

using frontend::FramePace;

// Frames of a 50 Hz game: at each time, whether the frame changed the picture (or input came),
// and whether the pace is then still, with the period it gives.
TEST(FramePace, SlowsOnlyAfterASecondWithoutChangeAndWakesWithTheNextOne) {
    struct Frame {
        double at;
        bool active;
        bool still;
    };
    const Frame frames[] = {
        {10.00, false, false},  // the first frame counts as a change
        {10.50, false, false},
        {10.99, false, false},
        {11.00, false, true},   // a second without change
        {12.00, true, false},   // a change (or a tap) ends it at once
        {12.98, false, false},
        {13.00, false, true},
    };
    FramePace pace;
    EXPECT_FALSE(pace.still(0));  // nothing run yet
    for (const Frame& f : frames) {
        pace.frame_done(f.at, f.active);
        EXPECT_EQ(pace.still(f.at), f.still) << f.at;
        EXPECT_DOUBLE_EQ(pace.period(f.at, 0.02), f.still ? 0.02 * FramePace::kSlowdown : 0.02) << f.at;
    }
}
