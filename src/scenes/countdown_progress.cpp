/*
 * Turns a countdown's remaining time into the fill of its bars on each frame.
 */
#include "scenes/countdown_progress.h"

#include <algorithm>
#include <cmath>

namespace scenes {

float CountdownProgress::done_fraction(float left, float length) {
    // Written as a negation so that a NaN length also gives 0.
    if (!(length > 0) || !std::isfinite(left)) return 0;
    return std::clamp(1.0f - left / length, 0.0f, 1.0f);
}

void CountdownProgress::on_frame() {
    if (remaining == nullptr || !full) return;
    const float f = done_fraction(*remaining, full());
    for (engine::ProgressBar* bar : bars) {
        if (bar != nullptr) bar->fraction = f;
    }
}

}  // namespace scenes
