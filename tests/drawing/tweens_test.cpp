/*
 * Samples named animations at chosen times, then checks that a time past the end or an unknown
 * name is refused. The result comes back through a Tween that the caller owns, and the returned
 * bool tells whether the animation is running. Scale, alpha and vertical shift are compared within
 * a small tolerance.
 */
#include <gtest/gtest.h>

#include <string>

#include "drawing/tweens.h"

namespace {

TEST(Tweens, NamedAnimationsFollowTheirCurvesAndEnd) {
    struct Case {
        const char* name;
        double t;
        // An alpha of -1, outside the 0 to 1 range, marks rows whose animation sets no opacity.
        float scale, alpha, shift_y;
    };
    const Case cases[] = {
        {"SwitchingAnimation", 0.0, 1, 0, 0},   {"SwitchingAnimation", 0.2, 1, 0.5f, 0},
        {"SwitchingAnimation", 0.4, 1, 1, 0},   {"SwitchingAnimation", 0.6, 1, 0.5f, 0},
        {"errorMsg", 1.0, 1, 1, 0},             {"WeatAddedAnimation", 0.175, 1.25f, -1, 0},
        {"SwitchToMap", 0.0, 1, -1, -90},       {"SwitchToEmpire", 0.4, 1, -1, 0},
        {"UpgradeBurst", 0.0, 0.4f, 0.85f, 0},  {"UpgradeBurst", 0.7, 1.6f, 0, 0},
        {"LevelPulse", 0.15, 1.4f, -1, 0},      {"LevelPulse", 0.3, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t));
        drawing::Tween tw;
        // Stops the test on a refusal, since tw would then hold no sampled values to compare.
        ASSERT_TRUE(drawing::Tweens::evaluate(c.name, c.t, tw));
        EXPECT_NEAR(tw.scale, c.scale, 1e-3);
        EXPECT_NEAR(tw.alpha, c.alpha, 1e-3);
        EXPECT_NEAR(tw.shift.y, c.shift_y, 1e-3);
    }
    drawing::Tween tw;
    EXPECT_FALSE(drawing::Tweens::evaluate("SwitchingAnimation", 0.81, tw));
    EXPECT_FALSE(drawing::Tweens::evaluate("errorMsg", 1.51, tw));
    EXPECT_FALSE(drawing::Tweens::evaluate("WeatAddedAnimation", 0.36, tw));
    EXPECT_FALSE(drawing::Tweens::evaluate("UpgradeBurst", 0.71, tw));
    EXPECT_FALSE(drawing::Tweens::evaluate("LevelPulse", 0.61, tw));
    EXPECT_FALSE(drawing::Tweens::evaluate("wheatHarvestAnimation", 0.1, tw));  // not one of ours
}

}  // namespace
