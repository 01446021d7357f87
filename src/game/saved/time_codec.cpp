#include "game/saved/time_codec.h"

#include <array>
#include <charconv>
#include <system_error>

namespace game {
namespace {

std::string int64_text(std::int64_t v) {
    std::array<char, 24> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return {buf.data(), result.ptr};
}

// from_chars already takes exactly our grammar (optional '-', digits, no '+', no spaces) and is
// locale-independent; we only insist that it consumed the whole text.
template <typename Parsed>
Parsed parse_int64(std::string_view text) {
    Parsed parsed;
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec == std::errc::result_out_of_range && ptr == end) {
        parsed.error = TimeParseError::out_of_range;
    } else if (ec != std::errc{} || ptr != end) {
        parsed.error = TimeParseError::not_a_number;
    } else {
        parsed.value = v;
    }
    return parsed;
}

}  // namespace

std::string ticks_to_text(engine::Ticks t) {
    return int64_text(t);
}

ParsedTicks parse_ticks(std::string_view text) {
    ParsedTicks parsed = parse_int64<ParsedTicks>(text);
    if (parsed.value && (*parsed.value < 0 || *parsed.value > engine::kMaxTicks)) {
        parsed.value.reset();
        parsed.error = TimeParseError::out_of_range;
    }
    return parsed;
}

std::string unix_seconds_text(engine::Ticks utc) {
    // Divide before subtracting the epoch so no tick value can overflow; the epoch is a whole
    // number of seconds, so only the remainder's sign needs care to keep truncation toward zero.
    constexpr std::int64_t kEpochSeconds = engine::kUnixEpochTicks / engine::kTicksPerSecond;
    static_assert(engine::kUnixEpochTicks % engine::kTicksPerSecond == 0);
    std::int64_t seconds = utc / engine::kTicksPerSecond - kEpochSeconds;
    const std::int64_t rest = utc % engine::kTicksPerSecond;
    if (seconds > 0 && rest < 0) {
        seconds -= 1;
    } else if (seconds < 0 && rest > 0) {
        seconds += 1;
    }
    return int64_text(seconds);
}

ParsedUnixSeconds parse_unix_seconds(std::string_view text) {
    return parse_int64<ParsedUnixSeconds>(text);
}

}  // namespace game
