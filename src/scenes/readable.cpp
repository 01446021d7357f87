/*
 * Measures contrast from linearised sRGB luminance, and darkens a ground colour step by step
 * against that measure.
 */
#include "scenes/readable.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

double luminance(engine::Color c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

}  // namespace

double contrast_ratio(engine::Color a, engine::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

engine::Color deepened_under(engine::Color ground, engine::Color text, double ratio) {
    engine::Color c = ground;
    // Each step keeps 97% of every colour channel; after 60 about 16% is left, and that is
    // returned even if `ratio` isn't reached.
    for (int i = 0; i < 60 && contrast_ratio(c, text) < ratio; ++i) {
        c = {c.r * 0.97f, c.g * 0.97f, c.b * 0.97f, c.a};
    }
    return c;
}

}  // namespace scenes
