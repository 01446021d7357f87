/*
 * Renders a small demo world to PNG files and checks the colours at points where known objects
 * must or must not appear. The fixture runs one frame before each test, and a test that changes
 * the scene runs more frames before it shoots. shoot() writes the picture and reads it back, then
 * at() turns a logical 1280x720 point, y up, into a pixel of whatever size was asked for. Colours
 * are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "demo_scene.h"
#include "platform/desktop/sdl/frontend.h"
#include "drawing/viewport.h"
#include "png_probe.h"
#include "support/test_world.h"
#include "temp_path.h"

using namespace platform_testing;
using engine::Color;
using engine::Vec2;

namespace {

struct ScreenshotTest : ::testing::Test {
    testing_support::TestWorld t;
    // Built from the world in t, so it has to stay declared after it.
    DemoScene scene{t.w()};
    TempDir tmp;

    void SetUp() override { t.frames(1); }

    // Each call overwrites the same file, but the returned Png holds its own pixels, so earlier
    // shots stay usable.
    Png shoot(int w, int h) {
        const std::string path = tmp.file("shot.png");
        std::string error;
        EXPECT_TRUE(platform::write_screenshot(t.w(), path, w, h, &error)) << error;
        return read_png(path);
    }
    // Colour of the PNG at a logical screen point.
    static Color at(const Png& png, Vec2 logical) {
        // At 800x800 the scale is 0.625 with 175 px above, so kGround (640, 200) is read at pixel
        // (400, 500): (720 - 200) * 0.625 + 175.
        const auto v = drawing::Viewport::fit({1280, 720}, png.w, png.h);
        const Vec2 px = v.to_pixels(logical);
        return png.at(static_cast<int>(px.x), static_cast<int>(px.y));
    }
};

// Logical points of the demo's objects: 40 px a world unit, the camera at the origin.
constexpr Vec2 kFieldCentre{640 - 6 * 40, 360};
constexpr Vec2 kCastleWall{640 + 6 * 40 - 30, 330};  // the wall left of the gate
constexpr Vec2 kTopBarLeft{640 - 350, 720 - 45};
constexpr Vec2 kGround{640, 200};
constexpr Vec2 kBarFill{30, 30};

TEST_F(ScreenshotTest, PngHasTheRequestedSizeAndTheObjectsColoursWhereTheyAreDrawn) {
    struct Case {
        int w, h;
    };
    // Full size, half size, and a shape that needs bars: the same logical points must hold in all
    // three.
    for (Case c : {Case{1280, 720}, Case{640, 360}, Case{800, 800}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Png png = shoot(c.w, c.h);
        ASSERT_TRUE(png.ok());
        EXPECT_EQ(png.w, c.w);
        EXPECT_EQ(png.h, c.h);
        EXPECT_FALSE(png.one_colour());
        EXPECT_LE(colour_distance(at(png, kFieldCentre), DemoScene::kField), 60);
        EXPECT_LE(colour_distance(at(png, kCastleWall), DemoScene::kCastle), 8);
        EXPECT_LE(colour_distance(at(png, kTopBarLeft), DemoScene::kTopBar), 8);
        EXPECT_LE(colour_distance(at(png, kGround), DemoScene::kGround), 8);
        EXPECT_LE(colour_distance(at(png, kBarFill), Color{0, 1, 1, 1}), 8);
    }
}

TEST_F(ScreenshotTest, SquareOutputIsLetterboxedAboveAndBelow) {
    const Png png = shoot(800, 800);
    ASSERT_TRUE(png.ok());
    // 1280x720 fitted into 800x800 leaves 175 px bars; the bar is neither ground nor field.
    const Color bar = png.at(400, 20);
    // Rows 20 and 780 lie in the upper bar (0 to 175) and the lower one (625 to 800), which must
    // match.
    EXPECT_GT(colour_distance(bar, DemoScene::kGround), 60);
    EXPECT_EQ(colour_distance(png.at(400, 20), png.at(400, 780)), 0);
}

TEST_F(ScreenshotTest, HiddenObjectsAndInvisiblePanelsAreNotDrawn) {
    scene.castle->hide();
    auto& group = scene.top_bar->add<engine::PanelGroup>();
    group.close();
    t.frames(1);
    const Png png = shoot(640, 360);
    EXPECT_LE(colour_distance(at(png, kCastleWall), DemoScene::kGround), 8);
    EXPECT_GT(colour_distance(at(png, kTopBarLeft), DemoScene::kTopBar), 60);
}

TEST_F(ScreenshotTest, CameraPanMovesTheWorldButNotTheScreen) {
    // The field's centre is at world x -6, so it moves from screen x 400 to 640.
    scene.camera->set_local_position({-6, 0, -10});  // the field is now in the middle
    t.frames(1);
    const Png png = shoot(640, 360);
    EXPECT_LE(colour_distance(at(png, {640, 360}), DemoScene::kField), 60);
    EXPECT_LE(colour_distance(at(png, kTopBarLeft), DemoScene::kTopBar), 8);
}

TEST_F(ScreenshotTest, CoverShowsOnlyWhileItsSwitchingAnimationRuns) {
    auto& cover = t.w().create("Cover", scene.canvas);
    auto& box = cover.add<engine::RectBox>();
    // Anchor and pivot at the lower left corner with the full logical size make the cover span the
    // whole screen.
    box.anchor = {0, 0};
    box.pivot = {0, 0};
    box.size = {1280, 720};
    auto& img = cover.add<engine::Image>();
    img.color = {0, 0, 0, 0};  // at rest the cover is see-through
    img.corner_radius = 0;
    t.frames(1);
    EXPECT_LE(colour_distance(at(shoot(320, 180), kGround), DemoScene::kGround), 8);

    t.w().play_animation(cover, "SwitchingAnimation");
    t.run_for(0.4, 0.05);  // opaque at 0.4 s
    EXPECT_LE(colour_distance(at(shoot(320, 180), kGround), Color{0, 0, 0, 1}), 16);
    // This brings the total to 0.9 s, past the end of the fade.
    t.run_for(0.5, 0.05);  // gone by 0.8 s
    EXPECT_LE(colour_distance(at(shoot(320, 180), kGround), DemoScene::kGround), 8);
}

TEST_F(ScreenshotTest, BadSizesAndUnwritablePathsAreReported) {
    std::string error;
    EXPECT_FALSE(platform::write_screenshot(t.w(), tmp.file("a.png"), 0, 100, &error));
    EXPECT_FALSE(error.empty());
    // Cleared so that the next check can't pass on the message left by the previous failure.
    error.clear();
    EXPECT_FALSE(platform::write_screenshot(t.w(), tmp.file("a.png"), 100, 20000, &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    // The size is valid here, so the failure must come from the missing directory, and the message
    // has to name the path.
    EXPECT_FALSE(platform::write_screenshot(t.w(), tmp.file("no/such/dir/a.png"), 64, 36, &error));
    EXPECT_NE(error.find("no/such/dir"), std::string::npos);
}

}  // namespace
