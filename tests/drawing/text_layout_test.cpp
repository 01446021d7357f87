/*
 * Feeds a table of short texts to drawing::lay_out with a recording painter and checks the line
 * breaks, the line positions and the block size. The expected numbers rest on that painter's fixed
 * metrics, so changing its font changes the table. A trace names the row that failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/text_layout.h"
#include "recording_painter.h"

namespace {

using drawing::TextLine;
using engine::TextAlign;

// The recording painter's font at 18 px: 9 px a character, lines 18 px tall and 22 apart.
TEST(TextLayout, LinesBreakAndSitAsTheBackEndMeasuresThem) {
    struct Case {
        const char* what;
        std::string text;
        // 0 breaks at newlines only. Otherwise it is a limit in pixels: 60 holds six characters
        // (54) but not seven (63).
        int wrap;
        TextAlign align;
        // An empty line has no entry here but still takes its 22 of height.
        std::vector<TextLine> lines;
        int w, h;
    };
    // A trailing space counts when a line is aligned: centred in 60, "aa bb " is 54 wide and
    // starts at 3, while "cc dd" is 45 and starts at 7.5, rounded to 8.
    const Case cases[] = {
        {"one line", "Hello", 0, TextAlign::left, {{"Hello", 0, 0}}, 45, 22},
        {"newlines only", "ab\n\nabcd", 0, TextAlign::left, {{"ab", 0, 0}, {"abcd", 0, 44}}, 36, 66},
        {"wrapped after the last space that fits", "aa bb cc dd", 60, TextAlign::left,
         {{"aa bb ", 0, 0}, {"cc dd", 0, 22}}, 60, 44},
        {"a word that does not fit moves down", "aa bbb cc", 60, TextAlign::left,
         {{"aa ", 0, 0}, {"bbb cc", 0, 22}}, 60, 44},
        {"centred in the wrap width, odd pixel left", "aa bb cc dd", 60, TextAlign::center,
         {{"aa bb ", 3, 0}, {"cc dd", 8, 22}}, 60, 44},
        {"right", "aa bb cc dd", 60, TextAlign::right, {{"aa bb ", 6, 0}, {"cc dd", 15, 22}}, 60, 44},
        {"a word wider than the wrap is cut", "abcdefgh", 50, TextAlign::left,
         {{"abcde", 0, 0}, {"fgh", 0, 22}}, 50, 44},
        {"a newline inside wrapped text", "aa\nbb cc", 100, TextAlign::left, {{"aa", 0, 0}, {"bb cc", 0, 22}}, 100, 44},
        {"one short wrapped line keeps its width", "aa", 100, TextAlign::left, {{"aa", 0, 0}}, 18, 22},
        {"multi-byte characters are never split", "\xc3\xa9\xc3\xa9\xc3\xa9", 20, TextAlign::left,
         {{"\xc3\xa9\xc3\xa9", 0, 0}, {"\xc3\xa9", 0, 22}}, 20, 44},
        {"empty", "", 0, TextAlign::left, {}, 0, 0},
    };
    drawing_testing::RecordingPainter p(1280, 720);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const drawing::TextBlock b = drawing::lay_out(p, c.text, {{18, false}, {1, 1, 1, 1}, c.wrap, c.align});
        EXPECT_EQ(b.lines, c.lines);
        EXPECT_EQ(b.w, c.w);
        EXPECT_EQ(b.h, c.h);
    }
}

}  // namespace
