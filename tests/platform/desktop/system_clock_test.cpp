/*
 * Compares the clock's UTC reading with time() from the C library, and its local reading with its
 * UTC reading under several zones. A scoped helper switches TZ for the whole process and restores
 * it, so each zone lasts for one pass of the loop.
 */
#include "platform/desktop/system_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

using engine::kTicksPerSecond;
using engine::kUnixEpochTicks;

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The old value is copied before setenv, which may overwrite or free what getenv points
        // to.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(SystemClock, UtcCountsTicksFromYearOne) {
    const SystemClock clock;
    const engine::Ticks before = kUnixEpochTicks + std::time(nullptr) * kTicksPerSecond;
    const engine::Ticks now = clock.utc_now();
    // time() drops the fraction, so the bound is one second up: at 10.7 s before stands for 10,
    // after for 11, and now must lie between.
    const engine::Ticks after = kUnixEpochTicks + (std::time(nullptr) + 1) * kTicksPerSecond;
    EXPECT_GE(now, before);
    EXPECT_LT(now, after);
}

struct ZoneCase {
    const char* tz;
    engine::Ticks offset_seconds;
};

constexpr ZoneCase kZones[] = {
    {"UTC0", 0},
    {"EMP-5:30", 5 * 3600 + 30 * 60},  // POSIX signs are inverted: this is UTC+5:30
    {"WST10", -10 * 3600},
};
static_assert(std::size(kZones) == 3);

TEST(SystemClock, LocalAddsTheZoneOffset) {
    const SystemClock clock;
    for (const ZoneCase& z : kZones) {
        ScopedTimeZone zone(z.tz);
        const engine::Ticks diff = clock.local_now() - clock.utc_now();
        // Two readings of a running clock: allow a second between them.
        EXPECT_NEAR(static_cast<double>(diff), static_cast<double>(z.offset_seconds * kTicksPerSecond),
                    static_cast<double>(kTicksPerSecond))
            << z.tz;
    }
}

}  // namespace
}  // namespace platform
