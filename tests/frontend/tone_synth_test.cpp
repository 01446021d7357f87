#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/tone_synth.h"

namespace {

TEST(ToneSynth, EveryClipIsShortAudibleAndEndsInSilence) {
    const std::string clips[] = {"harvest", "click", "select", "upgrade", "error", "no-such-clip"};
    std::vector<std::vector<float>> all;
    for (const std::string& clip : clips) {
        SCOPED_TRACE(clip);
        const auto s = frontend::synthesize_clip(clip, 48000);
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

}  // namespace
