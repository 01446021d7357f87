#pragma once

#include "engine/clock.h"

namespace platform {

// The machine's clock. Local time adds the C library's offset from UTC at that moment (so it
// follows the TZ setting and daylight saving).
class SystemClock final : public engine::Clock {
public:
    engine::Ticks utc_now() const override;
    engine::Ticks local_now() const override;
};

}  // namespace platform
