/*
 * Checks two things computed from a name: the samples of a sound clip, and the scale, alpha and
 * shift of an animation at a given time. An unknown name is handled differently: the synthesizer
 * still returns a sound, while the animation lookup returns false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/tone_synth.h"
#include "platform/sdl/tweens.h"

namespace {

TEST(ToneSynth, EveryClipIsShortAudibleAndEndsInSilence) {
    // The unknown name must stay last: its samples become all.back(), the default the five named
    // clips are compared with.
    const std::string clips[] = {"harvest", "click", "select", "upgrade", "error", "no-such-clip"};
    std::vector<std::vector<float>> all;
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        const auto s = platform::synthesize_clip(clip, 48000);
        // 960 samples at 48000 a second. Being fatal, the check also keeps front() and back() off
        // an empty vector.
        ASSERT_GT(s.size(), 48000u / 50);  // at least 20 ms
        EXPECT_LT(s.size(), 48000u);       // under a second
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_LT(std::abs(s.front()), 0.01f);  // no click at either end
        EXPECT_LT(std::abs(s.back()), 0.01f);
        all.push_back(s);
    }
    // Each named clip sounds different from the default blip.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) EXPECT_NE(all[i], all.back()) << clips[i];
}

TEST(Tweens, NamedAnimationsFollowTheirCurvesAndEnd) {
    struct Case {
        const char* name;
        double t;
        float scale, alpha, shift_y;
    };
    // SwitchingAnimation rises to alpha 1 at 0.4 and falls back, so 0.2 and 0.6 both give 0.5.
    const Case cases[] = {
        {"SwitchingAnimation", 0.0, 1, 0, 0},   {"SwitchingAnimation", 0.2, 1, 0.5f, 0},
        {"SwitchingAnimation", 0.4, 1, 1, 0},   {"SwitchingAnimation", 0.6, 1, 0.5f, 0},
        {"errorMsg", 1.0, 1, 1, 0},             {"WeatAddedAnimation", 0.175, 1.25f, -1, 0},
        {"SwitchToMap", 0.0, 1, -1, -90},       {"SwitchToEmpire", 0.4, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t));
        platform::Tween tw;
        ASSERT_TRUE(platform::Tweens::evaluate(c.name, c.t, tw));
        EXPECT_NEAR(tw.scale, c.scale, 1e-3);
        EXPECT_NEAR(tw.alpha, c.alpha, 1e-3);
        EXPECT_NEAR(tw.shift.y, c.shift_y, 1e-3);
    }
    platform::Tween tw;
    // Falling by 0.5 from 0.4 to 0.6, alpha would reach 0 at 0.8; 0.81 is past the end.
    EXPECT_FALSE(platform::Tweens::evaluate("SwitchingAnimation", 0.81, tw));
    EXPECT_FALSE(platform::Tweens::evaluate("errorMsg", 1.51, tw));
    EXPECT_FALSE(platform::Tweens::evaluate("WeatAddedAnimation", 0.36, tw));
    EXPECT_FALSE(platform::Tweens::evaluate("wheatHarvestAnimation", 0.1, tw));  // not one of ours
}

}  // namespace
