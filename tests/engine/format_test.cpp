/*
 * Pins the exact text that the number formatters produce, and the values that the rounding and
 * colour parsing functions return. Most tests walk a table of inputs and expected results, chosen
 * around halves, carries, signed zeros and the limits of the types. The formatters round halves
 * away from zero, while round_half_even_to_int does not, so the two cannot be swapped. The last
 * test changes the process locale and has to put it back.
 */
#include "engine/format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

using engine::format_compact_k;
using engine::format_fixed2;
using engine::format_general;
using engine::format_grouped;
using engine::format_two_digits;
using engine::parse_html_color;
using engine::round_half_even_to_int;

struct GeneralCase {
    float value;
    const char* text;
};

// Plain notation runs from 0.0001 up to 9999999; outside that the exponent form takes over, with a
// sign and at least two exponent digits. Trailing zeros are dropped, so 1e7 gives "1E+07".
// 16777216 has eight digits: 1.6777216 is rounded to seven and becomes "1.677722E+07".
TEST(FormatGeneral, SevenSignificantDigitsLikeTheCounters) {
    const GeneralCase cases[] = {
        {0.0F, "0"},
        {-0.0F, "0"},
        {600.0F, "600"},
        {999.0F, "999"},
        {1000.0F, "1000"},
        {1234.0F, "1234"},
        {2450.5F, "2450.5"},
        {652.5F, "652.5"},
        {-2450.5F, "-2450.5"},
        {250000.0F, "250000"},
        {1e6F, "1000000"},
        {0.1F, "0.1"},
        {1.0F / 3.0F, "0.3333333"},
        {123.456789F, "123.4568"},
        {9999999.0F, "9999999"},
        {16777216.0F, "1.677722E+07"},
        {1e7F, "1E+07"},
        {12345678.0F, "1.234568E+07"},
        {-12345678.0F, "-1.234568E+07"},
        {3.4028235e38F, "3.402823E+38"},
        {0.0001F, "0.0001"},
        {0.00012345678F, "0.0001234568"},
        {1e-5F, "1E-05"},
        {1.5e-5F, "1.5E-05"},
        {1e-45F, "1.401298E-45"},
        // Exact halves at the seventh digit go away from zero: 12345665 is a float exactly.
        {12345665.0F, "1.234567E+07"},
        {-12345665.0F, "-1.234567E+07"},
        // Rounding that carries into a new leading digit moves the exponent.
        {99999997952.0F, "1E+11"},
        {9.999999747378752e-06F, "1E-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_general(c.value), c.text) << "value " << c.value;
    }
}

// The words are spelled out here because the C library's own printing would give forms such as
// "nan" and "inf".
TEST(FormatGeneral, NonFiniteValues) {
    EXPECT_EQ(format_general(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(format_general(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(format_general(-std::numeric_limits<float>::infinity()), "-Infinity");
}

struct FixedCase {
    double value;
    const char* text;
};

// Rounding looks at the exact value of the double, not at its shortest decimal form. 0.125 is a
// true half and goes up to 0.13, while 1.005 is stored just below the half and goes down. A
// negative value that rounds to zero loses its sign.
TEST(FormatFixed2, TwoDecimalsWithCorrectRounding) {
    const FixedCase cases[] = {
        {0.0, "0.00"},
        {-0.0, "0.00"},
        {-0.001, "0.00"},  // never "-0.00": the train button compares with "0.00K"
        {-0.004999, "0.00"},
        {-0.005, "-0.01"},
        {1.0, "1.00"},
        {-1.5, "-1.50"},
        {0.125, "0.13"},   // exact half: away from zero
        {-0.125, "-0.13"},
        {0.375, "0.38"},
        {0.625, "0.63"},
        {2.875, "2.88"},
        {9.995, "9.99"},   // the double is below the half
        {99.995, "100.00"},  // the double is above the half, and the carry adds a digit
        {999.875, "999.88"},
        {99.875, "99.88"},
        {-99.875, "-99.88"},
        {2.675, "2.67"},   // the double is 2.67499999...
        {1.005, "1.00"},   // the double is 1.00499999...
        {0.015, "0.01"},   // the double is 0.01499999...
        {0.045, "0.04"},   // the double is 0.04499999...
        {1e15 + 0.125, "1000000000000000.13"},
        {1e20, "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_fixed2(c.value), c.text) << "value " << c.value;
    }
    EXPECT_EQ(format_fixed2(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(format_fixed2(-std::numeric_limits<double>::infinity()), "-Infinity");
    // The largest double has 309 digits before the point, and ".00" adds three, so a small fixed
    // buffer would not hold it.
    EXPECT_EQ(format_fixed2(std::numeric_limits<double>::max()).size(), 309U + 3U);
}

// The value passed in is already in thousands; the function rounds it to two decimals and appends
// the K. 2600 / 16.65 is 156.156..., which gives "156.16K".
TEST(FormatCompactK, PriceAndCounterLabels) {
    // Price labels divide in double; counters divide the float total by 1000.
    const FixedCase cases[] = {
        {5 / 16.65, "0.30K"},
        {1 / 16.65, "0.06K"},
        {100 / 16.65, "6.01K"},
        {2600 / 16.65, "156.16K"},
        {0 / 16.65, "0.00K"},
        {90 / 33.3, "2.70K"},
        {170 / 33.3, "5.11K"},
        {8200 / 33.3, "246.25K"},
        {50000 / 33.3, "1501.50K"},
        {1000.0F / 1000, "1.00K"},
        {1234.0F / 1000, "1.23K"},
        {1999.0F / 1000, "2.00K"},
        {250000.0F / 1000, "250.00K"},
        {1e6F / 1000, "1000.00K"},
        {2450.5F / 1000, "2.45K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_compact_k(c.value), c.text) << "value " << c.value;
    }
}

// Rounds to a whole number before grouping, so a carry can add a digit: -999999.5 becomes
// "-1,000,000". A small negative such as -0.4 gives "0" without a sign.
TEST(FormatGrouped, WholeNumberWithSeparators) {
    const FixedCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {-0.4, "0"},
        {999.0, "999"},
        {1000.0, "1,000"},
        {1234.5, "1,235"},
        {1234.4, "1,234"},
        {-1234.5, "-1,235"},
        {12345.0, "12,345"},
        {38532.0, "38,532"},
        {123456.0, "123,456"},
        {1234567.0, "1,234,567"},
        {-999999.5, "-1,000,000"},
        {2.5, "3"},
        {1e21, "1,000,000,000,000,000,000,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_grouped(c.value, ","), c.text) << "value " << c.value;
    }
    EXPECT_EQ(format_grouped(1234567.0, "."), "1.234.567");
    // The separator is a string, not a char: this narrow space takes three bytes in UTF-8.
    EXPECT_EQ(format_grouped(1234567.0, "\u202f"), "1\u202f234\u202f567");
    EXPECT_EQ(format_grouped(1234567.0, ""), "1234567");
    EXPECT_EQ(format_grouped(std::numeric_limits<double>::infinity(), ","), "Infinity");
}

// The sign is not counted in the width, so -5 gives "-05". The smallest long long is listed
// because its magnitude does not fit the type, and simply negating it would overflow.
TEST(FormatTwoDigits, PadsToTwoDigits) {
    const std::pair<long long, const char*> cases[] = {
        {0, "00"},    {5, "05"},   {15, "15"},   {100, "100"}, {-5, "-05"},
        {-15, "-15"}, {-100, "-100"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(format_two_digits(value), text) << "value " << value;
    }
}

// 1234.5 goes down to 1234 and 1235.5 up to 1236, both even. Values beyond the 32-bit range stop
// at its ends and NaN gives 0, since a plain cast of these would be undefined.
TEST(RoundHalfEvenToInt, HalvesGoToTheEvenNeighbour) {
    const std::pair<float, std::int32_t> cases[] = {
        {0.0F, 0},          {2.5F, 2},        {3.5F, 4},         {1234.5F, 1234},
        {1235.5F, 1236},    {-2.5F, -2},      {-3.5F, -4},       {0.5F, 0},
        {-0.5F, 0},         {1.4999999F, 1},  {1.5000001F, 2},   {-1.6F, -2},
        {38532.0F, 38532},  {16777216.0F, 16777216},
        {3e9F, std::numeric_limits<std::int32_t>::max()},
        {-3e9F, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(round_half_even_to_int(value), expected) << "value " << value;
    }
}

TEST(ParseHtmlColor, AcceptedForms) {
    const auto tint = parse_html_color("#FFE9D0");
    // Has to stop the test here: the next line dereferences the optional.
    ASSERT_TRUE(tint.has_value());
    EXPECT_EQ(*tint, (engine::Color{1.0F, 233 / 255.0F, 208 / 255.0F, 1.0F}));

    EXPECT_EQ(parse_html_color("#ffe9d0"), tint);
    EXPECT_EQ(parse_html_color("#FFE9D080"),
              (engine::Color{1.0F, 233 / 255.0F, 208 / 255.0F, 128 / 255.0F}));
    // In the short forms each digit is doubled: A stands for AA, which is 170, and 8 for 88, which
    // is 136.
    EXPECT_EQ(parse_html_color("#F0A"), (engine::Color{1.0F, 0.0F, 170 / 255.0F, 1.0F}));
    EXPECT_EQ(parse_html_color("#F0A8"),
              (engine::Color{1.0F, 0.0F, 170 / 255.0F, 136 / 255.0F}));
    EXPECT_EQ(parse_html_color("#000000"), (engine::Color{0, 0, 0, 1}));
}

TEST(ParseHtmlColor, RejectsEverythingElse) {
    // Only 3, 4, 6 or 8 digits are accepted, so 5, 7 and 9 fail. The entries with an inner space,
    // plus or minus have six characters after the #, so length alone does not reject them; a
    // parser built on strtol could let them through.
    const char* bad[] = {"",         "#",        "FFE9D0",   "#FFE9D",  "#FFE9D0F",
                         "#FFE9D0FFF", "#GGGGGG", "#FFE9D0 ", " #FFE9D0", "#12 456",
                         "#+1+1+1",  "red",      "#-12345"};
    for (const char* text : bad) {
        EXPECT_FALSE(parse_html_color(text).has_value()) << '"' << text << '"';
    }
}

TEST(Format, IgnoresTheProcessLocale) {
    // Only the C locales may be installed; if a comma locale is there, prove it changes nothing.
    const char* comma_locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
    const char* applied = nullptr;
    for (const char* name : comma_locales) {
        // A failed setlocale returns null and leaves the locale as it was, so the loop can simply
        // try the next name.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            applied = name;
            break;
        }
    }
    EXPECT_EQ(format_fixed2(1234.5), "1234.50");
    EXPECT_EQ(format_general(2450.5F), "2450.5");
    EXPECT_EQ(format_grouped(1234.5, ","), "1,235");
    // The locale belongs to the whole process, so it is reset before the skip below can leave the
    // test.
    std::setlocale(LC_ALL, "C");
    if (applied == nullptr) {
        // The checks above have run by now; the skip reports that they ran without a comma locale.
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
}

}  // namespace
