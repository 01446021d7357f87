#pragma once

#include "drawing/painter.h"
#include "engine/line_chart.h"

namespace drawing {

// The chart's axes (its left and bottom edges) and its lines, with the painter's shapes: each
// segment a thin quad between two points.
void draw_line_chart(Painter& p, const engine::LineChart& chart, const Rect& r, float alpha);

}  // namespace drawing
