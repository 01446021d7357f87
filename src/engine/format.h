#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"

// Number texts for labels. Every function here gives the same text whatever the process locale:
// the train button compares a price label with "0.00K", so the point must stay a point.
namespace engine {

// The general form of a 32-bit float: the value rounded to at most 7 significant digits (halves
// away from zero, on the exact binary value), no group separator, no trailing zeros, '.' as the
// decimal point. Exponent form "dE+XX" / "dE-XX" when the decimal exponent is below -4 or 7 and
// above (1E+07, 1.234568E+07, 1E-05; 0.0001 stays fixed). "NaN", "Infinity", "-Infinity".
// Negative zero prints "0": a counter never shows "-0".
std::string format_general(float v);

// Exactly two decimals and a '.' separator. Rounding is correct rounding of the exact binary value,
// with exact halves away from zero: 0.125 → "0.13", 2.675 → "2.67" (its double is 2.67499999...).
// A result that rounds to zero never carries a sign ("0.00", not "-0.00").
// "NaN", "Infinity", "-Infinity" for the non-finite values.
std::string format_fixed2(double v);

// format_fixed2(v) + "K": the resource counters from 1000 up and the price labels.
std::string format_compact_k(double v);

// "N0": v rounded to a whole number with halves away from zero, group_separator between every
// three digits, a leading '-' for negatives and never "-0". 1234.5 → "1,235" with ",".
// "NaN", "Infinity", "-Infinity" for the non-finite values.
std::string format_grouped(double v, std::string_view group_separator);

// "{0:D2}": at least two digits, zero-padded; a negative value is '-' then the padded digits ("-05").
std::string format_two_digits(long long v);

// Rounds to the nearest integer with halves to the even neighbour (2.5 → 2, 3.5 → 4, 1234.5 → 1234,
// 1235.5 → 1236). Values beyond the int32 range saturate to its ends and NaN gives 0, so a huge or
// broken power value still ranks sensibly instead of wrapping.
std::int32_t round_half_even_to_int(float v);

// HTML colour text: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case) →
// channels 0..1 (byte / 255; a missing alpha is 1). Anything else → std::nullopt.
std::optional<Color> parse_html_color(std::string_view text);

// The user's group separator for "N0". The platform fills it from the locale.
struct NumberStyle {
    std::string group_separator = ",";
};

}  // namespace engine
