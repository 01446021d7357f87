/*
 * Converts the browser's milliseconds since the Unix epoch to engine ticks, and adds the time zone
 * offset for local time.
 */
#include "platform/web/browser_clock.h"

#include <cmath>

#include "platform/web/imports.h"

namespace platform::web {

engine::Ticks BrowserClock::utc_now() const {
    const double ms = std::floor(js_now_ms() + shift_ms_);
    // The lower test below is negated so that NaN gives 0 too, before a cast that would be
    // undefined for it.
    const double top = static_cast<double>(engine::kMaxTicks - engine::kUnixEpochTicks) / engine::kTicksPerMillisecond;
    // Kept within the dates the save can express, whatever the browser says.
    if (!(ms > -static_cast<double>(engine::kUnixEpochTicks) / engine::kTicksPerMillisecond)) return 0;
    if (ms >= top) return engine::kMaxTicks;
    return engine::kUnixEpochTicks + static_cast<engine::Ticks>(ms) * engine::kTicksPerMillisecond;
}

engine::Ticks BrowserClock::local_now() const {
    return utc_now() + static_cast<engine::Ticks>(js_utc_offset_minutes()) * 60 * engine::kTicksPerSecond;
}

}  // namespace platform::web
