#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A line chart on the screen, filling its rect: each series a line through its points, spread
// evenly from the left edge to the right one, at heights 0 (the bottom) to 1 (the top). A point
// that is not a number leaves a gap. The axes and their labels are objects of their own.
class LineChart final : public Component {
public:
    struct Series {
        Color color{1, 1, 1, 1};
        std::vector<float> points;  // 0..1
    };
    std::vector<Series> series;
    float line_width = 3;  // UI units
    Color axis{0, 0, 0, 0.45f};
};

}  // namespace engine
