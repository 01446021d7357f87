#pragma once

#include "engine/clock.h"

namespace platform::web {

// The page's clock: the browser's time (which the page may move on for tests) and its time zone.
class BrowserClock final : public engine::Clock {
public:
    engine::Ticks utc_now() const override;
    engine::Ticks local_now() const override;
    // Moves this clock on by `seconds` ahead of the browser's (tests).
    void shift(double seconds) { shift_ms_ += seconds * 1000; }

private:
    double shift_ms_ = 0;
};

}  // namespace platform::web
