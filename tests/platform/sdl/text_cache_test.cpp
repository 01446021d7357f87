/*
 * Draws a small scene in software, without a window, and reads the text cache's own counters to
 * see whether text was rendered again. One test draws whole frames; the other two call the cache
 * directly, and the last of them also ends the frames itself, which lets old texts be dropped.
 */
#include <gtest/gtest.h>

#include "demo_scene.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text_cache.h"
#include "support/test_world.h"

using namespace platform_testing;

namespace {

struct TextCacheTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the scene needs the world, and the
    // renderer gets raw pointers to the SDL renderer and surface above it.
    testing_support::TestWorld t;
    DemoScene scene{t.w()};
    platform::SurfacePtr surface = platform::make_frame_surface(640, 360);
    platform::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    std::unique_ptr<platform::Renderer> renderer = std::make_unique<platform::Renderer>(sdl.get(), surface.get());

    void SetUp() override {
        ASSERT_TRUE(sdl);
        // A fatal failure in SetUp skips the test body, so no test measures text without its font.
        ASSERT_TRUE(renderer->text().fonts_ok()) << "DejaVu Sans is missing (fonts-dejavu-core)";
        t.frames(1);
    }
    void TearDown() override { renderer.reset(); }
    void draw() { renderer->draw(t.w(), 640, 360); }
};

TEST_F(TextCacheTest, UnchangedLabelsAreNotRenderedAgain) {
    draw();
    const long first = renderer->text().renders();
    EXPECT_GE(first, 3);  // the counter, the button's text, the level over the castle
    for (int i = 0; i < 5; ++i) {
        t.frames(1);
        draw();
    }
    EXPECT_EQ(renderer->text().renders(), first);

    scene.counter_label->set_text("1.26K");
    draw();
    // Only the changed label costs a render; the other texts come from the cache.
    EXPECT_EQ(renderer->text().renders(), first + 1);
    scene.counter_label->set_text("1.25K");  // back to a text drawn before: still cached
    draw();
    EXPECT_EQ(renderer->text().renders(), first + 1);
}

TEST_F(TextCacheTest, LabelFindsTheSameTextureWhileItsTextAndStyleStay) {
    platform::TextCache& cache = renderer->text();
    const platform::TextStyle style{24, false, {255, 255, 255, 255}, 0};
    const platform::TextImage* a = cache.for_label(*scene.counter_label, style);
    const platform::TextImage* b = cache.for_label(*scene.counter_label, style);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->texture);
    EXPECT_GT(a->w, 0);
    platform::TextStyle bigger = style;
    bigger.px = 32;
    const platform::TextImage* c = cache.for_label(*scene.counter_label, bigger);
    EXPECT_NE(c, a);
    // a is read after another entry was added, so a pointer handed out earlier has to survive
    // that.
    EXPECT_GT(c->w, a->w);
}

TEST_F(TextCacheTest, TextsNoLongerShownAreForgotten) {
    // A countdown shows a new text every second; the old ones must not pile up.
    platform::TextCache& cache = renderer->text();
    const platform::TextStyle style{20, false, {255, 255, 255, 255}, 0};
    for (int i = 0; i < 3000; ++i) {
        scene.counter_label->set_text(std::to_string(i));
        cache.for_label(*scene.counter_label, style);
        cache.get("always here", style);
        cache.end_frame(600);
    }
    // 3001 different texts went through the cache, so a bound of 700 fails if nothing is dropped.
    EXPECT_LT(cache.size(), 700u);
    const long before = cache.renders();
    cache.get("always here", style);  // in use every frame: kept
    EXPECT_EQ(cache.renders(), before);
}

}  // namespace
