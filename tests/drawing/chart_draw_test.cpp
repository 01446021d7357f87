#include "drawing/chart_draw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "recording_painter.h"

// A line chart is its two axes and, for each series, a quad between each two points that are
// numbers, inside its rect at heights 0 to 1.
namespace {

using drawing_testing::RecordingPainter;

TEST(LineChart, AxesAndASegmentBetweenEachTwoPoints) {
    RecordingPainter painter{1280, 720};
    engine::LineChart chart;
    chart.series = {{{1, 0, 0, 1}, {0, 0.5f, 1, 1}}, {{0, 1, 0, 1}, {0.2f, NAN, 0.4f}}, {{0, 0, 1, 1}, {}}};
    const drawing::Rect r{100, 100, 400, 200};
    drawing::draw_line_chart(painter, chart, r, 1);
    int axes = 0, red = 0, green = 0;
    for (const RecordingPainter::Op& op : painter.ops) {
        if (op.kind == "fill_rect") ++axes;
        if (op.kind != "fill_convex") continue;
        (op.c.r > 0.5f ? red : green) += 1;
        // Within the rect, give or take half the line's width.
        EXPECT_GE(op.r.x, r.x - chart.line_width);
        EXPECT_LE(op.r.x + op.r.w, r.x + r.w + chart.line_width);
        EXPECT_GE(op.r.y, r.y - chart.line_width);
        EXPECT_LE(op.r.y + op.r.h, r.y + r.h + chart.line_width);
    }
    EXPECT_EQ(axes, 2);
    EXPECT_EQ(red, 3);
    EXPECT_EQ(green, 0);  // the gap leaves no segment on either side of it
}

}  // namespace
