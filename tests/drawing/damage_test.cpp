// The parts of a frame drawn again: the boxes of the shapes that changed between two records,
// merged into a few rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/damage.h"
#include "drawing/picture_recorder.h"
#include "recording_painter.h"

namespace {

using drawing::PixelRect;

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

// A frame of squares on a 640 x 360 output showing the logical screen at half size: a square at
// logical (x, y) with side s covers pixels [x/2, (x+s)/2) across, counted from the top.
struct Squares {
    struct Square {
        float x, y, s;
        engine::Color c;
    };
    std::vector<Square> squares;
    float text_alpha = 0;  // a text in the middle, drawn when above 0
};

drawing::PictureRecord record(const Squares& f) {
    drawing_testing::RecordingPainter out{640, 360};
    drawing::PictureRecord r;
    drawing::PictureRecorder rec(out, r);
    rec.begin_frame(drawing::Viewport::fit({1280, 720}, 640, 360), {0, 0, 0, 1});
    for (const auto& q : f.squares) rec.fill_rect({q.x, q.y, q.s, q.s}, q.c);
    if (f.text_alpha > 0) {
        drawing::TextBlock block;
        block.id = 7;
        block.color = kRed;
        block.w = 40, block.h = 20;
        rec.draw_text(block, {600, 340, 80, 40}, f.text_alpha);
    }
    rec.end_frame();
    return r;
}

TEST(Damage, CoversTheShapesThatChangedInAFewRectangles) {
    const Squares base{{{100, 600, 40, kRed}, {1100, 600, 40, kRed}, {100, 100, 40, kRed}, {1100, 100, 40, kRed}}};
    struct Case {
        const char* what;
        Squares after;
        std::vector<PixelRect> want;
    };
    const Case cases[] = {
        {"nothing changed", base, {}},
        {"one square's colour",
         {{{100, 600, 40, kBlue}, {1100, 600, 40, kRed}, {100, 100, 40, kRed}, {1100, 100, 40, kRed}}},
         {{49, 39, 71, 61}}},
        // The old place and the new one, near enough to be one rectangle.
        {"a square moved a little",
         {{{120, 600, 40, kRed}, {1100, 600, 40, kRed}, {100, 100, 40, kRed}, {1100, 100, 40, kRed}}},
         {{49, 39, 81, 61}}},
        {"two squares far apart",
         {{{100, 600, 40, kBlue}, {1100, 600, 40, kBlue}, {100, 100, 40, kRed}, {1100, 100, 40, kRed}}},
         {{49, 39, 71, 61}, {549, 39, 571, 61}}},
        // What lies between two changes in the drawing order keeps its pixels.
        {"two changes with one alike between them",
         {{{100, 600, 40, kBlue}, {1100, 600, 40, kRed}, {100, 100, 40, kBlue}, {1100, 100, 40, kRed}}},
         {{49, 39, 71, 61}, {49, 289, 71, 311}}},
        // A shape gone shifts the rest of the record; the ones after it still match.
        {"a square gone between two changes",
         {{{100, 600, 40, kBlue}, {100, 100, 40, kRed}, {1100, 100, 40, kBlue}}},
         {{49, 39, 71, 61}, {549, 39, 571, 61}, {549, 289, 571, 311}}},
        {"a square added at the end",
         {{{100, 600, 40, kRed}, {1100, 600, 40, kRed}, {100, 100, 40, kRed}, {1100, 100, 40, kRed},
           {600, 300, 40, kBlue}}},
         {{299, 189, 321, 211}}},
        {"most of the screen", {{{0, 0, 720, kBlue}}}, {{0, 0, 640, 360}}},
    };
    const drawing::PictureRecord before = record(base);
    for (const Case& c : cases) {
        EXPECT_EQ(drawing::damage(before, record(c.after), 640, 360), c.want) << c.what;
    }
}

// A text fading out keeps its block, colour and box: only its opacity tells the frames apart.
TEST(Damage, ATextThatOnlyFadesIsDrawnAgain) {
    const Squares shown{{{100, 600, 40, kRed}}, 1.0f};
    Squares fading = shown;
    fading.text_alpha = 0.5f;
    EXPECT_TRUE(drawing::damage(record(shown), record(shown), 640, 360).empty());
    EXPECT_FALSE(drawing::damage(record(shown), record(fading), 640, 360).empty());
}

TEST(Damage, ManyScatteredChangesAreOneRectangle) {
    Squares before, after;
    // Each rectangle is a pass over the scene: ten countdowns are ten, twenty changes one.
    for (int i = 0; i < 20; ++i) {
        before.squares.push_back({60.0f + 60 * i, 300, 20, kRed});
        after.squares.push_back({60.0f + 60 * i, 300, 20, kBlue});
    }
    EXPECT_EQ(drawing::damage(record(before), record(after), 640, 360),
              (std::vector<PixelRect>{{29, 199, 611, 211}}));
    before.squares.resize(10);
    after.squares.resize(10);
    EXPECT_EQ(drawing::damage(record(before), record(after), 640, 360).size(), 10u);
}

}  // namespace
