#pragma once

#include <string_view>

#include "game/rules/keys.h"

namespace game {

enum class CountdownLabel {
    minutes_seconds,        // "{0:D2}:{1:D2}"
    hours_minutes_seconds,  // "{0:D2}:{1:D2}:{2:D2}"
};

// What every countdown's row starts with (timers/countdown.h is the mechanism).
struct CountdownRow {
    std::string_view class_name;  // for log lines
    keys::CountdownKeys keys;
    CountdownLabel label;
};

}  // namespace game
