#include "engine/format.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/saturate.h"

// std::to_chars is used throughout because it never looks at the process locale.
namespace engine {
namespace {

constexpr int kGeneralDigits = 7;

// A float's exact decimal expansion has at most 112 significant digits; 120 after the point in
// scientific form writes it out completely, so the digits we round from are the true ones.
constexpr int kExactFloatPrecision = 120;

std::string non_finite_text(double v) {
    if (std::isnan(v)) {
        return "NaN";
    }
    return v < 0 ? "-Infinity" : "Infinity";
}

// Adds one unit in the last digit of a run of decimal digits, stepping over '.' and a leading '-'.
// Returns true when the carry runs off the front (99.99 → 00.00), so the caller adds the leading 1.
bool increment_digits(std::string& text) {
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it < '0' || *it > '9') {
            continue;
        }
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

template <typename T, std::size_t N>
std::string_view write_chars(std::array<char, N>& buf, T v, std::chars_format fmt, int precision) {
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), v, fmt, precision);
    return {buf.data(), static_cast<std::size_t>(result.ptr - buf.data())};
}

}  // namespace

std::string format_general(float v) {
    if (!std::isfinite(v)) {
        return non_finite_text(v);
    }
    if (v == 0) {
        return "0";
    }

    std::array<char, 160> buf{};
    std::string_view s = write_chars(buf, v, std::chars_format::scientific, kExactFloatPrecision);
    const bool negative = s.front() == '-';
    if (negative) {
        s.remove_prefix(1);
    }
    // s is "d.ddd...e±XX".
    const auto e_pos = s.find('e');
    std::string_view exp_text = s.substr(e_pos + 1);
    const bool exp_negative = exp_text.front() == '-';
    exp_text.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
    if (exp_negative) {
        exponent = -exponent;
    }

    // Seven significant digits are kept and the eighth rounds them; the rest of the exact
    // expansion is not needed (and copying it would allocate on every label redraw).
    const std::string_view fraction = s.substr(2, e_pos - 2);
    std::string digits(1, s[0]);
    digits.append(fraction.substr(0, kGeneralDigits - 1));
    if (fraction[kGeneralDigits - 1] >= '5' && increment_digits(digits)) {
        digits = "1" + std::string(kGeneralDigits - 1, '0');
        ++exponent;
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string out = negative ? "-" : "";
    if (exponent >= kGeneralDigits || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto int_len = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= int_len) {
            out += digits;
            out.append(int_len - digits.size(), '0');
        } else {
            out.append(digits, 0, int_len);
            out += '.';
            out.append(digits, int_len);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string format_fixed2(double v) {
    if (!std::isfinite(v)) {
        return non_finite_text(v);
    }
    // to_chars rounds exact halves to even; we want them away from zero. A double lies exactly
    // halfway between two hundredths only when it is an odd number of eighths (x.125, x.375,
    // x.625, x.875), and v * 8 is exact, so those are caught here and rounded by hand.
    const double eighths = v * 8.0;
    const bool exact_half = std::isfinite(eighths) && std::fabs(std::fmod(eighths, 2.0)) == 1.0;

    // Room for the 309 integer digits of the largest double, sign, point and decimals.
    std::array<char, 400> buf{};
    std::string out;
    if (!exact_half) {
        out = write_chars(buf, v, std::chars_format::fixed, 2);
    } else {
        out = write_chars(buf, v, std::chars_format::fixed, 3);  // exact: ends in '5'
        out.pop_back();
        if (increment_digits(out)) {
            out.insert(out.front() == '-' ? 1 : 0, 1, '1');
        }
    }
    if (out == "-0.00") {
        out = "0.00";
    }
    return out;
}

std::string format_compact_k(double v) {
    return format_fixed2(v) + "K";
}

std::string format_grouped(double v, std::string_view group_separator) {
    if (!std::isfinite(v)) {
        return non_finite_text(v);
    }
    const double rounded = std::round(v);  // halves away from zero
    if (rounded == 0) {
        return "0";
    }
    std::array<char, 400> buf{};
    std::string_view s = write_chars(buf, rounded, std::chars_format::fixed, 0);
    std::string out;
    if (s.front() == '-') {
        out += '-';
        s.remove_prefix(1);
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && (s.size() - i) % 3 == 0) {
            out += group_separator;
        }
        out += s[i];
    }
    return out;
}

std::string format_two_digits(long long v) {
    // Magnitude as unsigned so that the smallest long long has one too.
    const unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::array<char, 24> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
    std::string out = v < 0 ? "-" : "";
    if (result.ptr - buf.data() < 2) {
        out += '0';
    }
    out.append(buf.data(), result.ptr);
    return out;
}

std::int32_t round_half_even_to_int(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    const double d = v;
    const double below = std::floor(d);
    const double fraction = d - below;  // exact: a float's fraction fits a double
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) {
        rounded = below + 1;
    }
    return saturating_cast<std::int32_t>(rounded);
}

std::optional<Color> parse_html_color(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    std::array<int, 8> nibbles{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const char c = hex[i];
        if (c >= '0' && c <= '9') {
            nibbles[i] = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            nibbles[i] = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            nibbles[i] = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    const bool short_form = hex.size() <= 4;
    const std::size_t channels = short_form ? hex.size() : hex.size() / 2;
    std::array<float, 4> value{1, 1, 1, 1};
    for (std::size_t c = 0; c < channels; ++c) {
        // "#RGB" doubles each digit: F → FF.
        const int byte = short_form ? nibbles[c] * 17 : nibbles[2 * c] * 16 + nibbles[2 * c + 1];
        value[c] = static_cast<float>(byte) / 255.0F;
    }
    return Color{value[0], value[1], value[2], value[3]};
}

}  // namespace engine
