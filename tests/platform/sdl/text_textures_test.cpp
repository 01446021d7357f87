/*
 * Covers text drawing in its two stages: the renderer's layouts turn a label and a style into a
 * block, and the painter's textures turn a block into pixels. Each stage keeps what it made and
 * counts its work, and the tests read those counters to see what was reused. The stages age
 * separately, so a loop that bypasses draw() has to end the frame on both.
 */
#include <gtest/gtest.h>

#include "demo_scene.h"
#include "drawing/renderer.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_painter.h"
#include "support/test_world.h"

using namespace platform_testing;

namespace {

struct TextCacheTest : ::testing::Test {
    testing_support::TestWorld t;
    DemoScene scene{t.w()};
    platform::SurfacePtr surface = platform::make_frame_surface(640, 360);
    platform::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    std::unique_ptr<platform::SdlPainter> painter = std::make_unique<platform::SdlPainter>(sdl.get(), surface.get());
    // Built without a painter: draw() and the layout calls get it as an argument each time, and
    // TearDown releases it while this object still exists.
    drawing::Renderer renderer;

    void SetUp() override {
        ASSERT_TRUE(sdl);
        ASSERT_TRUE(painter->text().fonts_ok()) << "DejaVu Sans is missing (fonts-dejavu-core)";
        t.frames(1);
    }
    void TearDown() override { painter.reset(); }
    void draw() { renderer.draw(t.w(), *painter); }
    long renders() const { return painter->text().renders(); }
};

TEST_F(TextCacheTest, UnchangedLabelsAreNotRenderedAgain) {
    draw();
    const long first = renders();
    EXPECT_GE(first, 3);  // the counter, the button's text, the level over the castle
    for (int i = 0; i < 5; ++i) {
        t.frames(1);
        draw();
    }
    EXPECT_EQ(renders(), first);

    scene.counter_label->set_text("1.26K");
    draw();
    EXPECT_EQ(renders(), first + 1);
    scene.counter_label->set_text("1.25K");  // back to a text drawn before: still cached
    draw();
    EXPECT_EQ(renders(), first + 1);
}

TEST_F(TextCacheTest, LabelFindsTheSameBlockWhileItsTextAndStyleStay) {
    drawing::TextLayouts& cache = renderer.text();
    const drawing::TextStyle style{{24, false}, {1, 1, 1, 1}, 0};
    const drawing::TextBlock* a = &cache.for_label(*painter, *scene.counter_label, style);
    const drawing::TextBlock* b = &cache.for_label(*painter, *scene.counter_label, style);
    // The addresses are compared, not the contents, so an equal block laid out afresh would fail
    // here.
    EXPECT_EQ(a, b);
    ASSERT_EQ(a->lines.size(), 1u);
    EXPECT_GT(a->w, 0);
    // The texture is asked for by block and must have the size the layout computed.
    const platform::TextTexture* tex = painter->text().get(*a);
    ASSERT_NE(tex, nullptr);
    EXPECT_TRUE(tex->texture);
    EXPECT_EQ(tex->w, a->w);
    EXPECT_EQ(tex->h, a->h);
    drawing::TextStyle bigger = style;
    bigger.font.px = 32;
    const drawing::TextBlock* c = &cache.for_label(*painter, *scene.counter_label, bigger);
    EXPECT_NE(c, a);
    // A new size means a new id, so blocks of the same text at 24 and 32 can be told apart.
    EXPECT_NE(c->id, a->id);
    EXPECT_GT(c->w, a->w);
}

TEST_F(TextCacheTest, TextsNoLongerShownAreForgotten) {
    // A countdown shows a new text every second; the old ones must not pile up.
    drawing::TextLayouts& cache = renderer.text();
    platform::TextTextures& textures = painter->text();
    const drawing::TextStyle style{{20, false}, {1, 1, 1, 1}, 0};
    for (int i = 0; i < 3000; ++i) {
        scene.counter_label->set_text(std::to_string(i));
        textures.get(cache.for_label(*painter, *scene.counter_label, style));
        textures.get(cache.get(*painter, "always here", style));
        cache.end_frame(600);
        textures.end_frame(600);
    }
    EXPECT_LT(cache.size(), 700u);
    EXPECT_LT(textures.size(), 700u);
    // Both counters are taken, since a text could keep its texture yet be laid out again, or the
    // reverse.
    const long laid_out = cache.layouts(), rendered = textures.renders();
    textures.get(cache.get(*painter, "always here", style));  // in use every frame: kept
    EXPECT_EQ(cache.layouts(), laid_out);
    EXPECT_EQ(textures.renders(), rendered);
}

}  // namespace
