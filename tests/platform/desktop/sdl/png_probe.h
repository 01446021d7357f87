#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace platform_testing {

// A PNG read back for checks: pixels as RGB bytes.
struct Png {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    bool ok() const { return w > 0 && h > 0; }
    // The pixel at output pixel (x, y), y down.
    engine::Color at(int x, int y) const;
    bool one_colour() const;
};

Png read_png(const std::string& path);
// Channel distance (0..255 scale) between two colours, alpha ignored.
int colour_distance(engine::Color a, engine::Color b);

}  // namespace platform_testing
