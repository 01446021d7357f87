// Labels whose text is wider than their rect: the text is drawn smaller or wrapped, but always
// inside the rect; wrapped lines keep the label's alignment. White text on a black screen, so the
// ink is easy to find in the PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui.h"
#include "engine/world_objects.h"
#include "platform/desktop/sdl/frontend.h"
#include "png_probe.h"
#include "support/test_world.h"
#include "temp_path.h"

using namespace platform_testing;

namespace {

struct Ink {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool any() const { return right >= 0; }
};

struct LabelFitTest : ::testing::Test {
    testing_support::TestWorld t;
    TempDir tmp;
    engine::GameObject* canvas = nullptr;

    LabelFitTest() {
        engine::GameObject& cam = t.w().create("Main Camera");
        cam.add<engine::Camera>().background = {0, 0, 0, 1};
        canvas = &t.w().create("Canvas");
        canvas->add<engine::Canvas>();
    }
    // A white label centred on the screen.
    engine::Label& label(const std::string& text, float w, float h, float font, engine::TextAlign align, bool bold) {
        engine::GameObject& o = t.w().create("Label", canvas);
        o.add<engine::RectBox>().size = {w, h};
        auto& l = o.add<engine::Label>();
        l.set_text(text);
        l.color = {1, 1, 1, 1};
        l.font_size = font;
        l.align = align;
        l.bold = bold;
        return l;
    }
    Png shoot() {
        t.frames(1);
        const std::string path = tmp.file("label.png");
        std::string error;
        EXPECT_TRUE(platform::write_screenshot(t.w(), path, 1280, 720, &error)) << error;
        return read_png(path);
    }
    // The bright pixels within rows [y0, y1) of the middle of the PNG (the corner holds the
    // front end's mute toggle).
    static Ink ink(const Png& png, int y0 = 160, int y1 = 560) {
        Ink k;
        for (int y = std::max(160, y0); y < std::min(560, y1); ++y) {
            for (int x = 240; x < 1040; ++x) {
                const engine::Color c = png.at(x, y);
                if (c.r + c.g + c.b < 1.5f) continue;
                k.left = std::min(k.left, x);
                k.right = std::max(k.right, x);
                k.top = std::min(k.top, y);
                k.bottom = std::max(k.bottom, y);
            }
        }
        return k;
    }
};

TEST_F(LabelFitTest, TextTooWideForItsRectStaysInsideIt) {
    struct Case {
        std::string text;
        float w, h, font;
        bool bold;
    };
    // The top level in an upgrade menu's level tile; a name of wide letters in the top bar.
    for (const Case& c : {Case{"30 (MAX)", 140, 58, 40, true}, Case{"WWWWWWWWWWWWWWWWWWWWWWWW", 190, 40, 18, true},
                          Case{"Takeda Shingen the Great", 190, 40, 18, true}}) {
        SCOPED_TRACE(c.text);
        for (engine::GameObject* o : canvas->children()) t.w().destroy(*o);
        label(c.text, c.w, c.h, c.font, engine::TextAlign::center, c.bold);
        const Png png = shoot();
        ASSERT_TRUE(png.ok());
        const Ink k = ink(png);
        ASSERT_TRUE(k.any());
        const float x0 = 640 - c.w / 2, x1 = 640 + c.w / 2, y0 = 360 - c.h / 2, y1 = 360 + c.h / 2;
        EXPECT_GE(k.left, x0 - 1);
        EXPECT_LE(k.right, x1 + 1);
        EXPECT_GE(k.top, y0 - 1);
        EXPECT_LE(k.bottom, y1 + 1);
    }
}

TEST_F(LabelFitTest, WrappedLinesKeepTheLabelsAlignment) {
    // Two lines, "Golden" over "Sheaf": the shorter second line shows where lines sit.
    struct Case {
        engine::TextAlign align;
        float expected_offset;  // of the second line's ink centre from the rect's centre, as a share of the free room
    };
    for (const Case& c : {Case{engine::TextAlign::center, 0}, Case{engine::TextAlign::left, -1},
                          Case{engine::TextAlign::right, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.align));
        for (engine::GameObject* o : canvas->children()) t.w().destroy(*o);
        label("Golden Sheaf", 120, 80, 24, c.align, false);
        const Png png = shoot();
        ASSERT_TRUE(png.ok());
        const Ink all = ink(png);
        ASSERT_TRUE(all.any());
        const Ink second = ink(png, (all.top + all.bottom) / 2 + 2, all.bottom + 1);
        ASSERT_TRUE(second.any());
        const float centre = (second.left + second.right) / 2.0f;
        const float room = (120 - (second.right - second.left)) / 2.0f;
        EXPECT_NEAR(centre - 640, c.expected_offset * room, 5);
    }
}

// A name too long for its box is cut after a whole character with "…", at its own size: never
// drawn smaller and smaller down to nothing (a 2000-character name drew nothing at all).
TEST_F(LabelFitTest, ANameTooLongIsCutWithAnEllipsisAtItsOwnSize) {
    std::string long_latin, family, arabic;
    for (int i = 0; i < 2000; ++i) long_latin += "W";
    for (int i = 0; i < 100; ++i) family += "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    for (int i = 0; i < 80; ++i) arabic += "\u0633\u0644\u0627\u0645 ";
    label("Kaido", 190, 40, 18, engine::TextAlign::left, true);
    const Ink short_name = ink(shoot());
    ASSERT_TRUE(short_name.any());
    const int height = short_name.bottom - short_name.top;
    for (const std::string& name : {std::string(80, 'W'), long_latin, family, arabic}) {
        SCOPED_TRACE(name.size());
        for (engine::GameObject* o : canvas->children()) t.w().destroy(*o);
        label(name, 190, 40, 18, engine::TextAlign::left, true).cut_with_ellipsis = true;
        const Ink k = ink(shoot());
        ASSERT_TRUE(k.any());
        EXPECT_GE(k.left, 640 - 95 - 1);
        EXPECT_LE(k.right, 640 + 95 + 1);
        EXPECT_GE(k.right - k.left, 190 / 2) << "the cut name fills its box";
        EXPECT_GE(k.bottom - k.top, height - 3) << "drawn at its own size";
    }
}

}  // namespace
