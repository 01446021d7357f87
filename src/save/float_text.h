#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace save {

// The shortest decimal that reads back as exactly this float ("0.1", "60", "-0", "1e-45"), or
// "NaN", "Infinity", "-Infinity".
std::string shortest_float_text(float v);

// The float's 32-bit pattern as "0x" and eight lower-case hex digits.
std::string float_bits_text(float v);
std::optional<std::uint32_t> parse_float_bits(std::string_view text);

// A float written by a person or a script: a decimal (correctly rounded to the nearest float),
// "NaN", "Infinity", "-Infinity", or a bit pattern "0x" + eight hex digits (which keeps a NaN's
// payload). Nothing for anything else.
std::optional<float> parse_float_text(std::string_view text);

}  // namespace save
