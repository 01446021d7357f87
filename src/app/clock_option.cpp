/*
 * Turns two pieces of option text into ticks: the start of a clock, and an offset from UTC. A
 * start made up of digits alone is read as a tick count; other text goes to the date parser, which
 * walks it with one position that the small readers advance only when they succeed. The date
 * parser first reads the fields by shape, then checks their ranges together and converts them to
 * days, seconds and ticks. Failures come back as an empty optional, so the caller words the
 * message.
 */
#include "app/clock_option.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/saturate.h"

namespace app {

namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, which puts the leap day at the end of a year: 2026-02-01
    // counts as part of 2025.
    y -= m <= 2;
    // An era is 400 years, always 146097 days. Taking 399 off a negative year makes the truncating
    // division round down, so yoe stays within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0, so April 1 gives (153 * 1 + 2) / 5 = 31 days. The -3 wraps in unsigned
    // arithmetic and still comes out right.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01: era 4 gives 584388 and doe
    // is 135080, so that date returns 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1..12, as it indexes the table.
    return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `n` digits at `pos`.
bool digits(std::string_view s, std::size_t& pos, std::size_t n, int& out) {
    // On failure `pos` stays where it was, though `out` may hold a partial number.
    if (pos + n > s.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += n;
    return true;
}

bool expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

std::optional<engine::Ticks> parse_iso(std::string_view s) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!digits(s, pos, 4, y) || !expect(s, pos, '-') || !digits(s, pos, 2, mo) || !expect(s, pos, '-') ||
        !digits(s, pos, 2, d)) {
        return std::nullopt;
    }
    engine::Ticks fraction = 0;
    std::int64_t offset_minutes = 0;
    if (pos < s.size()) {
        // A date alone is complete and means midnight.
        if (s[pos] != 'T' && s[pos] != 't' && s[pos] != ' ') return std::nullopt;
        ++pos;
        if (!digits(s, pos, 2, h) || !expect(s, pos, ':') || !digits(s, pos, 2, mi)) return std::nullopt;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!digits(s, pos, 2, sec)) return std::nullopt;
            if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
                ++pos;
                // The first digit is worth a tenth of a second and each later one a tenth of that,
                // so ".25" adds 2 tenths and 5 hundredths.
                engine::Ticks scale = engine::kTicksPerSecond / 10;
                std::size_t count = 0;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    fraction += (s[pos] - '0') * scale;  // digits past the 7th are below a tick
                    scale /= 10;
                    ++pos;
                    ++count;
                }
                if (count == 0) return std::nullopt;
            }
        }
        if (pos < s.size()) {
            const char z = s[pos];
            if (z == 'Z' || z == 'z') {
                ++pos;
            } else if (z == '+' || z == '-') {
                ++pos;
                int oh = 0, om = 0;
                if (!digits(s, pos, 2, oh)) return std::nullopt;
                // The colon is optional but the minutes are not: "+01:00" and "+0100" pass, "+01"
                // does not.
                if (pos < s.size() && s[pos] == ':') ++pos;
                if (!digits(s, pos, 2, om) || oh > 14 || om > 59) return std::nullopt;
                offset_minutes = (z == '+' ? 1 : -1) * (oh * 60 + om);
            } else {
                return std::nullopt;
            }
        }
    }
    // Catches text left over after a complete date-time, such as "2026-03-01T08:30Zx".
    if (pos != s.size()) return std::nullopt;
    // The month is tested before days_in_month uses it as an index, so the order of these
    // conditions matters.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, mo) || h > 23 || mi > 59 || sec > 59) {
        return std::nullopt;
    }
    const std::int64_t days = days_from_civil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // The offset is local time minus UTC, so it is subtracted: 08:30+01:00 is 07:30 UTC.
    const std::int64_t seconds = days * 86400 + h * 3600 + mi * 60 + sec - offset_minutes * 60;
    const engine::Ticks t = engine::kUnixEpochTicks + seconds * engine::kTicksPerSecond + fraction;
    // An offset can push a valid date past either end of the range, so the limits are tested on
    // the final count.
    if (t < 0 || t > engine::kMaxTicks) return std::nullopt;
    return t;
}

}  // namespace

std::optional<engine::Ticks> parse_clock_start(std::string_view text) {
    // A date has dashes, so it cannot be mistaken for a tick count. Empty text falls through to
    // parse_iso, which refuses it.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) {
        engine::Ticks t = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), t);
        if (ec != std::errc() || end != text.data() + text.size() || t > engine::kMaxTicks) return std::nullopt;
        return t;
    }
    return parse_iso(text);
}

std::optional<engine::Ticks> parse_utc_offset_hours(std::string_view text) {
    double hours = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars does not accept a leading plus sign.
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, hours);
    // from_chars also reads "inf" and "nan". A NaN would pass the comparison with 14, which is
    // false for it, hence the isfinite test.
    if (ec != std::errc() || end != last || !std::isfinite(hours) || std::abs(hours) > 14) return std::nullopt;
    return engine::saturating_round<engine::Ticks>(hours * 3600) * engine::kTicksPerSecond;
}

}  // namespace app
