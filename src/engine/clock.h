#pragma once

#include <cstdint>

namespace engine {

// Date-times are 100-nanosecond ticks since 0001-01-01T00:00:00, the encoding the save uses.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerMillisecond = 10'000;
// Ticks at 1970-01-01T00:00:00 UTC.
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;
// Ticks at 9999-12-31T23:59:59.9999999, the last representable date.
inline constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Ticks utc_now() const = 0;
    virtual Ticks local_now() const = 0;
};

// A clock that only moves when told to: tests and scripted runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Ticks utc = kUnixEpochTicks + 1'800'000'000 * kTicksPerSecond,
                         Ticks utc_offset = 0)
        : utc_(utc), offset_(utc_offset) {}

    Ticks utc_now() const override { return utc_; }
    Ticks local_now() const override { return utc_ + offset_; }

    void set_utc(Ticks t) { utc_ = t; }
    void set_utc_offset(Ticks offset) { offset_ = offset; }
    void advance_seconds(double s) { utc_ += static_cast<Ticks>(s * kTicksPerSecond); }

private:
    Ticks utc_;
    Ticks offset_;
};

}  // namespace engine
