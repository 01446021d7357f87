#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"

// The two text forms of a moment in the save: ticks (the countdowns) and Unix seconds (the older
// timers). Texts come from disk, so parsing never throws and reports why it failed.
namespace game {

// Ticks as a decimal integer: digits, with a leading '-' for a negative value.
std::string ticks_to_text(engine::Ticks t);

enum class TimeParseError { not_a_number, out_of_range };

// Exactly one of the two is meaningful: value when the text was valid, error otherwise
// (error then still holds its default, not_a_number, and is to be ignored).
struct ParsedTicks {
    std::optional<engine::Ticks> value;
    TimeParseError error = TimeParseError::not_a_number;

    bool ok() const { return value.has_value(); }
};

struct ParsedUnixSeconds {
    std::optional<std::int64_t> value;
    TimeParseError error = TimeParseError::not_a_number;

    bool ok() const { return value.has_value(); }
};

// A decimal integer: an optional leading '-', then ASCII digits only (no spaces, no '+', no group
// separators, nothing after). not_a_number for any other text; out_of_range when it does not fit
// 64 bits or lies outside the dates 0 .. engine::kMaxTicks. "0" is 0001-01-01T00:00:00.
ParsedTicks parse_ticks(std::string_view text);

// Whole seconds from 1970-01-01T00:00:00 UTC to utc, truncated toward zero, as decimal text.
std::string unix_seconds_text(engine::Ticks utc);

// A decimal integer as for parse_ticks; out_of_range only when it does not fit 64 bits.
ParsedUnixSeconds parse_unix_seconds(std::string_view text);

}  // namespace game
