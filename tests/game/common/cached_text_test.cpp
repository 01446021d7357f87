#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/common/cached_text.h"

using game::CachedText;

// Each step gives the keys; `made` says whether the text had to be made again.
TEST(CachedText, MakesTheTextAgainExactlyWhenAKeyChanges) {
    struct Step {
        float value;
        std::string unit;
        bool made;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Step steps[] = {
        {1.5f, "wood", true},   // the first call always makes it
        {1.5f, "wood", false},  // nothing changed
        {2.0f, "wood", true},   {2.0f, "wheat", true},  // either key
        {0.0f, "wheat", true},  {-0.0f, "wheat", true},  // -0 prints apart from 0 in some forms
        {nan, "wheat", true},   {nan, "wheat", false},   // a NaN is not new each frame
    };
    CachedText<float, std::string> text;
    int made = 0;
    for (const Step& s : steps) {
        const int before = made;
        const std::string& got = text.get(s.value, s.unit, [&] {
            ++made;
            return std::to_string(s.value) + " " + s.unit;
        });
        EXPECT_EQ(made != before, s.made) << s.value << " " << s.unit;
        EXPECT_EQ(got, std::to_string(s.value) + " " + s.unit);
    }
}
