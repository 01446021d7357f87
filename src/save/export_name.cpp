#include "save/export_name.h"

#include <cstdint>
#include <cstdio>

namespace save {

std::string utc_stamp(engine::Ticks utc) {
    const std::int64_t s = (utc - engine::kUnixEpochTicks) / engine::kTicksPerSecond;
    const std::int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    const std::int64_t secs = s - days * 86400;
    // Days since 1970 to a civil date, without the C library's time zone machinery (the page
    // has none).
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld%02lld%02lldT%02lld%02lld%02lldZ", y, m, d,
                  static_cast<long long>(secs / 3600), static_cast<long long>(secs / 60 % 60),
                  static_cast<long long>(secs % 60));
    return buf;
}

std::string export_file_name(engine::Ticks utc) { return "empire-save-" + utc_stamp(utc) + ".json"; }

}  // namespace save
