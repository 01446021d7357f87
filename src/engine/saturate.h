#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

// Float to integer without undefined behaviour: the value truncated toward zero, as a cast
// would give, but a value beyond the integer's range gives the nearest end of it and NaN gives 0.
// Every float-to-integer conversion in the game goes through here, because a saved value or a
// script can hold anything (an infinite power, a camera at 1e30) and a plain cast of those is
// undefined. Round first (std::floor, std::round, ...) for another rounding.
template <std::integral Int>
inline Int saturating_cast(double v) {
    if (std::isnan(v)) return 0;
    // 2^digits is one above the largest value and exact as a double, whatever the width.
    constexpr double kAboveMax = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
    if (v >= kAboveMax) return std::numeric_limits<Int>::max();
    if (v <= kMin) return std::numeric_limits<Int>::min();
    return static_cast<Int>(v);
}

// The nearest integer, halves away from zero (std::lround without its unspecified results).
template <std::integral Int>
inline Int saturating_round(double v) {
    return saturating_cast<Int>(std::round(v));
}

// Integer arithmetic that stays in range: a result beyond the type's range gives the nearest end
// of it. Every sum, difference and product of a value read from the save goes through these,
// since a saved level or count can be anything (2147483647 plus one is undefined).
template <std::integral Int>
constexpr Int saturating_add(Int a, Int b) {
    Int r{};
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::integral Int>
constexpr Int saturating_sub(Int a, Int b) {
    Int r{};
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <std::integral Int>
constexpr Int saturating_mul(Int a, Int b) {
    Int r{};
    if (!__builtin_mul_overflow(a, b, &r)) return r;
    return (a < 0) != (b < 0) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

}  // namespace engine
