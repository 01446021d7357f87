#pragma once

#include <cstdint>

#include "engine/clock.h"

namespace engine {

// A UTC time as a calendar date and a time of day, without the C library's time zone machinery
// (the page has none).
struct CivilTime {
    std::int64_t year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0, minute = 0, second = 0;
};
CivilTime civil_time(Ticks utc);

}  // namespace engine
