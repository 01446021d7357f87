#pragma once

#include "engine/clock.h"

namespace platform::web {

// The page's clock: the browser's time (which the page may move on for tests) and its time zone.
class BrowserClock final : public engine::Clock {
public:
    engine::Ticks utc_now() const override;
    engine::Ticks local_now() const override;
};

}  // namespace platform::web
