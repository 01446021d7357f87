#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo_scene.h"
#include "drawing/renderer.h"
#include "drawing/text_layout.h"
#include "platform/desktop/sdl/png_file.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/sdl_painter.h"
#include "support/test_world.h"

using namespace platform_testing;

namespace {

struct TextCacheTest : ::testing::Test {
    testing_support::TestWorld t;
    DemoScene scene{t.w()};
    platform::SurfacePtr surface = platform::make_frame_surface(640, 360);
    platform::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    std::unique_ptr<platform::SdlPainter> painter = std::make_unique<platform::SdlPainter>(sdl.get(), surface.get());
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
    EXPECT_EQ(a, b);
    ASSERT_EQ(a->lines.size(), 1u);
    EXPECT_GT(a->w, 0);
    const platform::TextTexture* tex = painter->text().get(*a);
    ASSERT_NE(tex, nullptr);
    EXPECT_TRUE(tex->texture);
    EXPECT_EQ(tex->w, a->w);
    EXPECT_EQ(tex->h, a->h);
    drawing::TextStyle bigger = style;
    bigger.font.px = 32;
    const drawing::TextBlock* c = &cache.for_label(*painter, *scene.counter_label, bigger);
    EXPECT_NE(c, a);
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
    const long laid_out = cache.layouts(), rendered = textures.renders();
    textures.get(cache.get(*painter, "always here", style));  // in use every frame: kept
    EXPECT_EQ(cache.layouts(), laid_out);
    EXPECT_EQ(textures.renders(), rendered);
}

// The pixels a texture of `r` leaves on black at its own size, read back from `frame`.
std::vector<Uint32> pixels_of(SDL_Renderer* r, SDL_Surface* frame, SDL_Texture* tex, int w, int h) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const SDL_Rect d{0, 0, w, h};
    EXPECT_EQ(SDL_RenderCopy(r, tex, nullptr, &d), 0) << SDL_GetError();
    SDL_RenderFlush(r);
    std::vector<Uint32> out;
    for (int y = 0; y < h && y < frame->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch);
        out.insert(out.end(), row, row + std::min(w, frame->w));
    }
    return out;
}

// Laid out by the drawing layer and drawn line by line, text lands on the same pixels as
// SDL_ttf's own wrapped rendering, which the desktop drew with before.
TEST_F(TextCacheTest, BlocksDrawAsSdlTtfWrapsAndPlacesLines) {
    struct Case {
        const char* text;
        int px, wrap;
        engine::TextAlign align;
        bool bold;
    };
    using engine::TextAlign;
    const Case cases[] = {
        {"Here are 3500 wood, 2000 wheat and 500 power to found your empire.", 13, 100, TextAlign::center, false},
        {"Here are 3500 wood, 2000 wheat and 500 power to found your empire.", 24, 230, TextAlign::right, true},
        {"Line one\nLine two is longer\n\nLine four", 13, 60, TextAlign::left, false},
        {"Line one\nLine two is longer\n\nLine four", 20, 0, TextAlign::left, true},
        {"Supercalifragilistic expialidocious", 17, 60, TextAlign::center, false},
        {"\xc3\x89" "clair \xc3\x85ngstr\xc3\xb6m g\xc3\xbct", 17, 60, TextAlign::left, false},
        {"many     spaces     between", 20, 100, TextAlign::center, false},
        {"word\n", 24, 0, TextAlign::left, false},
    };
    platform::TextTextures& textures = painter->text();
    std::uint64_t id = 1u << 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.px) + " px, wrap " + std::to_string(c.wrap));
        TTF_Font* f = textures.font(c.px, c.bold);
        ASSERT_NE(f, nullptr);
        TTF_SetFontWrappedAlign(f, c.align == TextAlign::left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : c.align == TextAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
        platform::SurfacePtr want{TTF_RenderUTF8_Blended_Wrapped(f, c.text, SDL_Color{255, 255, 255, 255}, c.wrap)};
        ASSERT_TRUE(want);
        platform::TexturePtr want_tex{SDL_CreateTextureFromSurface(sdl.get(), want.get())};
        SDL_SetTextureBlendMode(want_tex.get(), SDL_BLENDMODE_BLEND);

        drawing::TextBlock block = drawing::lay_out(*painter, c.text, {{c.px, c.bold}, {1, 1, 1, 1}, c.wrap, c.align});
        block.id = ++id;
        const platform::TextTexture* got = textures.get(block);
        ASSERT_TRUE(got->texture);
        ASSERT_EQ(got->w, want->w);
        ASSERT_EQ(got->h, want->h);
        ASSERT_LE(want->w, surface->w);
        ASSERT_LE(want->h, surface->h);
        const std::vector<Uint32> a = pixels_of(sdl.get(), surface.get(), want_tex.get(), want->w, want->h);
        const std::vector<Uint32> b = pixels_of(sdl.get(), surface.get(), got->texture.get(), got->w, got->h);
        ASSERT_NE(std::count(a.begin(), a.end(), 0xff000000u), std::ssize(a)) << "no ink drawn";
        EXPECT_EQ(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin(), std::ssize(a))
            << "first differing pixel (row-major index)";
    }
}

}  // namespace

namespace {

// Names in any script: the glyphs DejaVu lacks come from the fallback font, and only those.
TEST_F(TextCacheTest, GlyphsTheMainFontLacksComeFromTheFallback) {
    platform::TextTextures& text = painter->text();
    TTF_Font* main = text.font(24, false);
    TTF_Font* fallback = text.fallback_font(24, false);
    ASSERT_NE(fallback, nullptr) << "the CJK fallback font is missing (fonts-wqy-microhei)";
    EXPECT_FALSE(platform::lacks_glyphs(main, "Kaido \u22121.80K \u00e9"));
    for (const char* name : {"\u7e54\u7530", "\uae40", "\u304b\u306a"}) {  // 織田, 김, かな
        EXPECT_TRUE(platform::lacks_glyphs(main, name)) << name;
        EXPECT_FALSE(platform::lacks_glyphs(fallback, name)) << name;
    }

    // A line the fallback draws is as wide as the fallback draws it; a mixed one, its Latin part
    // and the rest beside it.
    const drawing::Font font{24, false};
    int by_fallback = 0;
    TTF_SizeUTF8(fallback, "\u7e54\u7530", &by_fallback, nullptr);
    EXPECT_EQ(text.measure("\u7e54\u7530", font).w, by_fallback);
    EXPECT_EQ(text.measure("Kaido \u7e54\u7530", font).w, text.measure("Kaido ", font).w + by_fallback);

    // The block's texture is drawn at that width.
    drawing::TextBlock block;
    block.id = 0xC0FFEE;
    block.font = font;
    block.color = {1, 1, 1, 1};
    const drawing::TextExtent e = text.measure("Kaido \u7e54\u7530", font);
    block.lines = {{"Kaido \u7e54\u7530", 0, 0}};
    block.w = e.w;
    block.h = e.h;
    const platform::TextTexture* t = text.get(block);
    ASSERT_NE(t->texture, nullptr);
    EXPECT_EQ(t->w, e.w);
}

}  // namespace

namespace {

// A surface's alpha, row by row (the ink of a line drawn white).
std::vector<Uint8> alpha_of(SDL_Surface* s) {
    platform::SurfacePtr argb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    std::vector<Uint8> out;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) out.push_back(static_cast<Uint8>(row[x] >> 24));
    }
    return out;
}

// Emoji come from the symbol font rather than as boxes; right-to-left letters are shaped in
// their direction (SDL_ttf's HarfBuzz): Hebrew reads from the right, Arabic letters join.
TEST_F(TextCacheTest, EmojiAndRightToLeftNames) {
    platform::TextTextures& text = painter->text();
    TTF_Font* main = text.font(24, false);
    TTF_Font* symbols = text.fallback_font(24, false, 1);
    ASSERT_NE(symbols, nullptr) << "the emoji fallback font is missing (fonts-symbola)";
    const drawing::Font font{24, false};
    for (const char* emoji : {"\U0001F451", "\U0001F3F0", "\U0001F355"}) {
        EXPECT_TRUE(platform::lacks_glyphs(main, emoji)) << emoji;
        EXPECT_FALSE(platform::lacks_glyphs(symbols, emoji)) << emoji;
        int w = 0;
        TTF_SizeUTF8(symbols, emoji, &w, nullptr);
        EXPECT_EQ(text.measure(std::string("Kai ") + emoji, font).w, text.measure("Kai ", font).w + w) << emoji;
    }

    const SDL_Color white{255, 255, 255, 255};
    const platform::Fallbacks none{};
    // Logical alef then bet, drawn bet-left of alef: as the two drawn left to right in the other order.
    platform::SurfacePtr hebrew = platform::render_line(main, none, "\u05d0\u05d1", white);
    platform::SurfacePtr reversed(TTF_RenderUTF8_Blended(main, "\u05d1\u05d0", white));
    ASSERT_TRUE(hebrew && reversed);
    ASSERT_EQ(hebrew->w, reversed->w);
    EXPECT_EQ(alpha_of(hebrew.get()), alpha_of(reversed.get()));

    // "Salam": joined forms, not the four letters standing alone as the plain drawing left them.
    EXPECT_TRUE(platform::needs_runs(main, "\u0633\u0644\u0627\u0645"));
    platform::SurfacePtr joined = platform::render_line(main, none, "\u0633\u0644\u0627\u0645", white);
    platform::SurfacePtr alone(TTF_RenderUTF8_Blended(main, "\u0633\u0644\u0627\u0645", white));
    ASSERT_TRUE(joined && alone);
    EXPECT_NE(alpha_of(joined.get()), alpha_of(alone.get()));
}

}  // namespace
