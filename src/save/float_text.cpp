#include "save/float_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <limits>

namespace save {

std::string shortest_float_text(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), ec == std::errc() ? end : buf.data());
}

std::string float_bits_text(float v) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
    std::string out = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(bits >> shift) & 0xF];
    return out;
}

std::optional<std::uint32_t> parse_float_bits(std::string_view text) {
    if (text.size() != 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
    std::uint32_t bits = 0;
    auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return bits;
}

namespace {

// A decimal read as std::from_chars reads it. Where the C++ library has no floating from_chars
// (the page's libc++), the C library's reader stands in: the page runs in the C locale, so its
// decimal point is always ".".
template <class T>
std::from_chars_result read_decimal(const char* first, const char* last, T& out) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, out, std::chars_format::general);
#else
    const std::string copy(first, last);
    // from_chars reads no hexadecimal floats; the C reader would.
    if (copy.find_first_of("xX") != std::string::npos) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    if constexpr (std::is_same_v<T, float>) {
        out = std::strtof(copy.c_str(), &end);
    } else {
        out = std::strtod(copy.c_str(), &end);
    }
    const char* stop = first + (end - copy.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    return {stop, errno == ERANGE ? std::errc::result_out_of_range : std::errc()};
#endif
}

}  // namespace

std::optional<float> parse_float_text(std::string_view text) {
    if (text == "NaN") return std::nanf("");
    if (text == "Infinity") return HUGE_VALF;
    if (text == "-Infinity") return -HUGE_VALF;
    if (auto bits = parse_float_bits(text)) return std::bit_cast<float>(*bits);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    // from_chars reads "inf" and "nan" too; those are spelt out above instead.
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '-' || *first == '.')) {
        return std::nullopt;
    }
    float v = 0;
    auto [end, ec] = read_decimal(first, last, v);
    if (end != last) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // A decimal beyond the float range rounds to infinity or zero, as a float read does.
        double d = 0;
        auto [dend, dec] = read_decimal(first, last, d);
        if (dend != last) return std::nullopt;
        if (dec == std::errc::result_out_of_range) return std::nullopt;
        if (std::abs(d) > std::numeric_limits<float>::max()) return d > 0 ? HUGE_VALF : -HUGE_VALF;
        return static_cast<float>(d);
    }
    if (ec != std::errc()) return std::nullopt;
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace save
