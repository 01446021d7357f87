/*
 * Checks conversions from double to integer types, and integer sums, differences and products,
 * that stop at the ends of the type instead of overflowing. The tables sit on and around the
 * limits, where a wrong comparison or an early cast would show. saturating_cast drops the
 * fraction, while saturating_round goes to the nearest whole number first. Both turn NaN into 0.
 */
#include "engine/saturate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using engine::saturating_cast;
using engine::saturating_round;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Templated on the result type so that the expected values are held exactly at each width.
template <class Int>
struct Case {
    double value;
    Int expected;
};

// The fraction is cut toward zero, so 2147483647.9 still fits and gives the maximum without
// clamping, while 2147483648.0 is one too many. In C++ a cast of an out-of-range double is
// undefined, so the range has to be tested before casting.
TEST(SaturatingCast, Int32AtTheEdges) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    const Case<std::int32_t> cases[] = {
        {0.0, 0},           {-0.0, 0},          {2.9, 2},           {-2.9, -2},
        {kNaN, 0},          {-kNaN, 0},         {kInf, kMax},       {-kInf, kMin},
        {2147483647.0, kMax}, {2147483647.9, kMax}, {2147483648.0, kMax}, {1e30, kMax},
        {-2147483648.0, kMin}, {-2147483648.9, kMin}, {-2147483649.0, kMin}, {-1e30, kMin},
        {static_cast<double>(std::numeric_limits<float>::max()), kMax},
        {static_cast<double>(-std::numeric_limits<float>::max()), kMin},
    };
    for (const auto& c : cases) EXPECT_EQ(saturating_cast<std::int32_t>(c.value), c.expected) << c.value;
}

// The 64-bit maximum, 2^63 - 1, becomes 2^63 as a double. An input equal to that converted limit
// must therefore already saturate; a check for strictly greater would let it reach the cast. The
// minimum, -2^63, is exact.
TEST(SaturatingCast, SixtyFourBitsWhereTheLargestValueIsNotADouble) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const Case<std::int64_t> cases[] = {
        {9223372036854775807.0, kMax},  // rounds to 2^63, one past the end
        {9223372036854774784.0, 9223372036854774784},  // the largest double below 2^63
        {-9223372036854775808.0, kMin}, {-1e300, kMin}, {kInf, kMax}, {-kInf, kMin}, {kNaN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(saturating_cast<std::int64_t>(c.value), c.expected) << c.value;
}

// 255.9 gives 255 by losing its fraction, 256.0 by clamping.
TEST(SaturatingCast, UnsignedAndNarrowTypesStopAtZeroAndTheirTop) {
    EXPECT_EQ(saturating_cast<std::uint8_t>(255.9), 255);
    EXPECT_EQ(saturating_cast<std::uint8_t>(256.0), 255);
    EXPECT_EQ(saturating_cast<std::uint8_t>(-0.5), 0);
    EXPECT_EQ(saturating_cast<std::uint8_t>(-kInf), 0);
    EXPECT_EQ(saturating_cast<std::uint32_t>(1e10), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(saturating_cast<std::uint32_t>(kNaN), 0u);
}

// 2147483647.4 rounds to the maximum itself, but 2147483647.5 rounds to one past it, so the limit
// has to apply after the rounding.
TEST(SaturatingRound, HalvesAwayFromZeroAndSaturates) {
    const Case<int> cases[] = {
        {0.5, 1}, {-0.5, -1}, {1.49, 1}, {2.5, 3}, {-2.5, -3}, {kNaN, 0},
        {kInf, std::numeric_limits<int>::max()}, {-kInf, std::numeric_limits<int>::min()},
        {2147483647.4, std::numeric_limits<int>::max()}, {2147483647.5, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(saturating_round<int>(c.value), c.expected) << c.value;
}

TEST(SaturatingArithmetic, Int32SumsDifferencesAndProductsStopAtTheEnds) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Op {
        std::int32_t a, b, sum, difference, product;
    };
    // 715827883 * 3 is 2147483649, two past the maximum, and the negated product is one below the
    // minimum. Some rows land exactly on a limit without clamping, such as -1 - kMax, which is
    // kMin.
    const Op cases[] = {
        {2, 3, 5, -1, 6},
        {kMax, 1, kMax, kMax - 1, kMax},
        {kMax, kMax, kMax, 0, kMax},
        {kMin, -1, kMin, kMin + 1, kMax},  // -kMin is one past the top
        {kMin, kMin, kMin, 0, kMax},
        {kMin, 1, kMin + 1, kMin, kMin},
        {kMax, kMin, -1, kMax, kMin},
        {0, kMin, kMin, kMax, 0},
        {-1, kMax, kMax - 1, kMin, -kMax},
        {715827883, 3, 715827886, 715827880, kMax},
        {-715827883, 3, -715827880, -715827886, kMin},
    };
    for (const Op& c : cases) {
        EXPECT_EQ(engine::saturating_add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(engine::saturating_sub(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(engine::saturating_mul(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
    // Unsigned: below zero stops at zero.
    EXPECT_EQ(engine::saturating_sub(std::uint32_t{1}, std::uint32_t{2}), 0u);
    // Unsigned arithmetic would wrap to 0 here without any error, so the top needs its own check.
    EXPECT_EQ(engine::saturating_add(std::numeric_limits<std::uint32_t>::max(), std::uint32_t{1}),
              std::numeric_limits<std::uint32_t>::max());
}

}  // namespace
