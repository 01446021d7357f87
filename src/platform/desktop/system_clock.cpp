/*
 * Turns the system clock's time since the Unix epoch into engine ticks, counted on from
 * kUnixEpochTicks; local time is that same figure plus the zone's offset from UTC.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

using TickDuration = std::chrono::duration<engine::Ticks, std::ratio<1, engine::kTicksPerSecond>>;

engine::Ticks to_ticks(std::chrono::system_clock::time_point t) {
    return engine::kUnixEpochTicks + std::chrono::duration_cast<TickDuration>(t.time_since_epoch()).count();
}

}  // namespace

engine::Ticks SystemClock::utc_now() const { return to_ticks(std::chrono::system_clock::now()); }

engine::Ticks SystemClock::local_now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds, negative west of Greenwich: at UTC-5 it is -18000.
    return to_ticks(now) + static_cast<engine::Ticks>(local.tm_gmtoff) * engine::kTicksPerSecond;
}

}  // namespace platform
