/*
 * Checks the conversion between saved time texts and numbers, both for ticks counted from year 1
 * and for seconds counted from 1970. Parsing returns either a value or an error that tells a
 * malformed text from a number out of range. Tick texts must also lie within the valid dates,
 * while Unix seconds may be any 64-bit value. One table of bad texts serves both parsers, so they
 * have to agree on what a number looks like.
 */
#include "game/saved/time_codec.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using game::TimeParseError;

// A malformed text is not_a_number even when its digits alone would overflow, as in
// "99999999999999999999x". The error out_of_range is left for well-formed numbers that are too
// large or too small.
struct BadText {
    const char* text;
    TimeParseError error;
};

// Texts that are neither ticks nor Unix seconds, whatever the range.
const BadText kNotNumbers[] = {
    {"", TimeParseError::not_a_number},
    {"-", TimeParseError::not_a_number},
    {"12a", TimeParseError::not_a_number},
    {" 5", TimeParseError::not_a_number},
    {"5 ", TimeParseError::not_a_number},
    {"+5", TimeParseError::not_a_number},
    {"--5", TimeParseError::not_a_number},
    {"1,000", TimeParseError::not_a_number},
    {"1.5", TimeParseError::not_a_number},
    {"0x10", TimeParseError::not_a_number},
    {"99999999999999999999x", TimeParseError::not_a_number},
    {"9223372036854775808", TimeParseError::out_of_range},
    {"-9223372036854775809", TimeParseError::out_of_range},
    {"123456789012345678901234567890", TimeParseError::out_of_range},
};

TEST(Ticks, ParsesValidTexts) {
    const std::pair<const char*, engine::Ticks> cases[] = {
        {"0", 0},  // 0001-01-01T00:00:00, the read default
        {"-0", 0},
        {"0007", 7},
        {"621355968000000000", engine::kUnixEpochTicks},
        {"3155378975999999999", engine::kMaxTicks},
    };
    for (const auto& [text, ticks] : cases) {
        const auto parsed = game::parse_ticks(text);
        // Stops here on a failure, because reading the value of an empty optional below would be
        // undefined.
        ASSERT_TRUE(parsed.ok()) << text;
        EXPECT_EQ(*parsed.value, ticks) << text;
    }
}

TEST(Ticks, RejectsBadTexts) {
    for (const auto& c : kNotNumbers) {
        const auto parsed = game::parse_ticks(c.text);
        EXPECT_FALSE(parsed.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(parsed.error, c.error) << '"' << c.text << '"';
    }
}

TEST(Ticks, RejectsNumbersOutsideTheDates) {
    // All four fit in 64 bits and fail on the date range alone: they lie below 0 or above
    // kMaxTicks, the second by a single tick.
    const char* outside[] = {"-1", "3155378976000000000", "9223372036854775807",
                             "-9223372036854775808"};
    for (const char* text : outside) {
        const auto parsed = game::parse_ticks(text);
        EXPECT_FALSE(parsed.ok()) << text;
        EXPECT_EQ(parsed.error, TimeParseError::out_of_range) << text;
    }
}

TEST(Ticks, TextIsPlainDecimal) {
    EXPECT_EQ(game::ticks_to_text(0), "0");
    EXPECT_EQ(game::ticks_to_text(engine::kUnixEpochTicks), "621355968000000000");
    EXPECT_EQ(game::ticks_to_text(engine::kMaxTicks), "3155378975999999999");
    EXPECT_EQ(game::ticks_to_text(-5), "-5");
}

TEST(Ticks, EveryValidTickRoundTrips) {
    // A fixed seed, so a failing run can be repeated with the same sequence from the generator.
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<engine::Ticks> any_date(0, engine::kMaxTicks);
    for (int i = 0; i < 1000; ++i) {
        const engine::Ticks t = any_date(random);
        const auto parsed = game::parse_ticks(game::ticks_to_text(t));
        ASSERT_TRUE(parsed.ok()) << t;
        EXPECT_EQ(*parsed.value, t);
    }
}

TEST(UnixSeconds, TruncatesTowardZero) {
    constexpr engine::Ticks kEpoch = engine::kUnixEpochTicks;
    constexpr engine::Ticks kSecond = engine::kTicksPerSecond;
    // The rows one tick short of a second on either side of the epoch must both give 0. The two
    // 64-bit limits rule out simply subtracting the epoch first, which would overflow for the
    // lowest value. There, -922337203685 whole seconds less the 62135596800 from year 1 to 1970
    // give -984472800485.
    const std::pair<engine::Ticks, const char*> cases[] = {
        {kEpoch, "0"},
        {kEpoch + kSecond - 1, "0"},
        {kEpoch - kSecond + 1, "0"},  // before 1970: still toward zero, not down
        {kEpoch - kSecond, "-1"},
        {kEpoch - kSecond - 1, "-1"},
        {kEpoch + 1'800'000'000 * kSecond + 9'999'999, "1800000000"},
        {0, "-62135596800"},
        {engine::kMaxTicks, "253402300799"},
        {std::numeric_limits<engine::Ticks>::min(), "-984472800485"},
        {std::numeric_limits<engine::Ticks>::max(), "860201606885"},
    };
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(game::unix_seconds_text(ticks), text) << ticks;
    }
}

TEST(UnixSeconds, ParsesAnyInt64) {
    // No date limit applies here, so both ends of the 64-bit range are accepted, unlike in
    // parse_ticks.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"0", 0},
        {"1800000000", 1'800'000'000},
        {"-62135596800", -62'135'596'800},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [text, seconds] : cases) {
        const auto parsed = game::parse_unix_seconds(text);
        ASSERT_TRUE(parsed.ok()) << text;
        EXPECT_EQ(*parsed.value, seconds) << text;
    }
    // The table's out_of_range numbers fall outside 64 bits, the first of them just one above the
    // largest value accepted above.
    for (const auto& c : kNotNumbers) {
        const auto parsed = game::parse_unix_seconds(c.text);
        EXPECT_FALSE(parsed.ok()) << '"' << c.text << '"';
        EXPECT_EQ(parsed.error, c.error) << '"' << c.text << '"';
    }
}

}  // namespace
