/*
 * Feeds the two clock-option parsers texts they must read and texts they must refuse: one gives a
 * start time in UTC ticks, the other an offset in ticks.
 */
#include <gtest/gtest.h>

#include "app/clock_option.h"

using app::parse_clock_start;
using app::parse_utc_offset_hours;

TEST(ClockOption, ReadsIsoDateTimesAndTicks) {
    constexpr engine::Ticks s = engine::kTicksPerSecond;
    struct Case {
        const char* text;
        engine::Ticks want;
    };
    // A zone is taken off to reach UTC, so 01:00 at +01:00 and 19:00 the day before at -0500 are
    // both the Unix epoch. A tick is a ten-millionth of a second; an eighth decimal is cut, not
    // rounded.
    const Case good[] = {
        {"0001-01-01T00:00:00Z", 0},
        {"1970-01-01T00:00:00Z", engine::kUnixEpochTicks},
        {"1970-01-01", engine::kUnixEpochTicks},
        {"1970-01-01 00:01", engine::kUnixEpochTicks + 60 * s},
        {"1970-01-01T00:00:01.5Z", engine::kUnixEpochTicks + s + s / 2},
        {"1970-01-01T00:00:00.12345678Z", engine::kUnixEpochTicks + 1234567},
        {"1970-01-01T01:00:00+01:00", engine::kUnixEpochTicks},
        {"1969-12-31T19:00:00-0500", engine::kUnixEpochTicks},
        {"2024-02-29T12:00:00Z", 638448048000000000},
        {"9999-12-31T23:59:59.9999999Z", engine::kMaxTicks},
        {"638448048000000000", 638448048000000000},
    };
    for (const Case& c : good) EXPECT_EQ(parse_clock_start(c.text), c.want) << c.text;
    // Some of these miss by little: midnight at +01:00 on the first day lies an hour before tick
    // 0, and the last number is one past kMaxTicks.
    for (const char* bad : {"", "yesterday", "2023-02-29", "2024-13-01", "2024-01-01T24:00:00Z", "2024-01-01T10:00:00Q",
                            "2024-1-01", "0000-12-31T23:59:59Z", "0001-01-01T00:00:00+01:00", "-5",
                            "99999999999999999999", "3155378976000000000"}) {
        EXPECT_FALSE(parse_clock_start(bad)) << bad;
    }
}

TEST(ClockOption, ReadsUtcOffsetsInHours) {
    EXPECT_EQ(parse_utc_offset_hours("0"), 0);
    EXPECT_EQ(parse_utc_offset_hours("2"), 2 * 3600 * engine::kTicksPerSecond);
    EXPECT_EQ(parse_utc_offset_hours("+5.5"), 19800 * engine::kTicksPerSecond);
    EXPECT_EQ(parse_utc_offset_hours("-3.75"), -13500 * engine::kTicksPerSecond);
    // 14.5 and -15 are well-formed numbers, refused for their size.
    for (const char* bad : {"", "14.5", "-15", "two", "2h", "nan"}) EXPECT_FALSE(parse_utc_offset_hours(bad)) << bad;
}
