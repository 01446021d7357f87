#pragma once

#include <cstdint>

#include "engine/saturate.h"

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
    void advance_seconds(double s) { utc_ += saturating_cast<Ticks>(s * kTicksPerSecond); }

private:
    Ticks utc_;
    Ticks offset_;
};

// Another clock, or a moment it held: the world replays a pause at the moment of the last frame
// when it finds that the clock jumped, and the components must read that moment then.
class HeldClock final : public Clock {
public:
    explicit HeldClock(const Clock& source) : source_(&source) {}

    Ticks utc_now() const override { return held_ ? utc_ : source_->utc_now(); }
    Ticks local_now() const override { return held_ ? local_ : source_->local_now(); }

    void hold(Ticks utc, Ticks local) {
        held_ = true;
        utc_ = utc;
        local_ = local;
    }
    void release() { held_ = false; }
    const Clock& source() const { return *source_; }

private:
    const Clock* source_;
    bool held_ = false;
    Ticks utc_ = 0;
    Ticks local_ = 0;
};

}  // namespace engine
