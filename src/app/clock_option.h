#pragma once

#include <optional>
#include <string_view>

#include "engine/clock.h"

namespace app {

// The start of a script's manual clock: a UTC date-time in ISO 8601
// ("2026-03-01T08:30:00Z", seconds and fractions optional, "Z" or "+01:00" style offsets, a
// space instead of "T"), or the save's own encoding, a count of ticks ("638765000000000000").
// Nothing when the text is neither or lies outside 0001-01-01 .. 9999-12-31.
std::optional<engine::Ticks> parse_clock_start(std::string_view text);

// Local time minus UTC, in hours ("2", "-5", "5.5"); within -14..14 hours. Returned as ticks.
std::optional<engine::Ticks> parse_utc_offset_hours(std::string_view text);

}  // namespace app
