/*
 * Channel-by-channel colour arithmetic that leaves its results unclamped.
 */
#include "drawing/colors.h"

#include <algorithm>

namespace drawing {

using engine::Color;

Color with_alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

Color shade(Color c, float k) {
    if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
    // At k = 1.5 a channel of 0.4 goes halfway to white, 0.7; from k = 2 on it stays white.
    const float t = std::min(1.0f, k - 1);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace drawing
