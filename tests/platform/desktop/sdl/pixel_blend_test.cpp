#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/desktop/sdl/pixel_blend.h"

namespace {

// The rule, one channel at a time: (s*a + d*(255-a)) / 255, rounded.
std::uint32_t channel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    const std::uint32_t v = s * a + d * (255 - a) + 128;
    return (v + (v >> 8)) >> 8;
}

// Every source, destination and alpha, in each channel's place with the other two channels set
// to values that would show a carry from one into the next; a pixel at a time and a row at a time
// (whose length leaves a few pixels past the last group of four).
TEST(PixelBlend, EqualsTheRuleChannelByChannelForEveryValue) {
    const auto u8 = [](std::uint32_t v) { return static_cast<std::uint8_t>(v); };
    std::vector<std::uint32_t> row(259), want(259);
    int wrong = 0;
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint32_t s = 0; s < 256; ++s) {
            const platform::PixelBlend blend(u8(s), u8(255 - s), u8(s), u8(a));
            for (std::uint32_t i = 0; i < row.size(); ++i) {
                const std::uint32_t d = i % 256, o = 255 - d;  // the other channels: high where d is low
                row[i] = (i * 0x01000000u) | d << 16 | o << 8 | d;
                want[i] = 0xFF000000u | channel(s, d, a) << 16 | channel(255 - s, o, a) << 8 | channel(s, d, a);
                if (blend.over(row[i]) != want[i] && ++wrong <= 5) ADD_FAILURE() << "a " << a << " s " << s << " d " << d;
            }
            blend.over(row.data(), static_cast<int>(row.size()));
            if (row != want && ++wrong <= 5) ADD_FAILURE() << "a row at a " << a << " s " << s;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
