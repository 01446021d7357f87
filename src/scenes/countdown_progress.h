#pragma once

#include <array>
#include <functional>

#include "engine/component.h"
#include "engine/ui.h"

namespace scenes {

// Fills the progress bars of a countdown from its remaining time: empty when the activity starts,
// full when it ends. Scene-only: the countdowns draw their labels, this draws the bars beside them.
// It sits on the countdown's own object, after the countdown, so it reads this frame's value.
class CountdownProgress final : public engine::Component {
public:
    const float* remaining = nullptr;  // the countdown's timeRemaining
    // The whole length of the running activity (seconds); the bars stay empty while it is 0.
    std::function<float()> full;
    std::array<engine::ProgressBar*, 2> bars{};

    void on_frame() override;

    // 0..1: the part of `length` already done when `left` seconds remain.
    static float done_fraction(float left, float length);
};

}  // namespace scenes
