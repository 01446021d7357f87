#include <gtest/gtest.h>

#include <string>

#include "drawing/renderer.h"
#include "recording_painter.h"
#include "support/test_world.h"

namespace {

using drawing_testing::RecordingPainter;
using engine::Color;
using engine::GameObject;

constexpr Color kGround{0.2f, 0.6f, 0.2f, 1};
constexpr Color kCard{0.1f, 0.2f, 0.9f, 1};
constexpr Color kFaded{0.9f, 0.1f, 0.1f, 1};
constexpr Color kHidden{0.3f, 0.3f, 0.3f, 1};

GameObject& box(engine::World& w, const std::string& name, GameObject& parent, engine::Vec2 at, engine::Vec2 size) {
    GameObject& o = w.create(name, &parent);
    auto& b = o.add<engine::RectBox>();
    b.anchored_position = at;
    b.size = size;
    return o;
}

engine::Label& label(GameObject& o, const std::string& text) {
    auto& l = o.add<engine::Label>();
    l.set_text(text);
    l.font_size = 40;  // 20 px on a half-size output: 10 px a character, lines 24 px apart
    return l;
}

// A camera over green ground, a blue card holding a label that fits and one that must wrap, a
// panel faded to half and a hidden card: drawn at half size with no SDL anywhere.
struct TinyScene : ::testing::Test {
    testing_support::TestWorld t;
    RecordingPainter painter{640, 360};
    drawing::Renderer renderer;

    void SetUp() override {
        engine::World& w = t.w();
        GameObject& cam = w.create("Main Camera");
        cam.add<engine::Camera>().background = kGround;
        GameObject& canvas = w.create("Canvas");
        canvas.add<engine::Canvas>();
        GameObject& card = box(w, "Card", canvas, {0, 0}, {400, 300});
        card.add<engine::Image>().color = kCard;
        label(box(w, "Title", card, {0, 100}, {300, 50}), "Hello");
        label(box(w, "Hint", card, {0, -50}, {200, 120}), "grow more wheat");
        GameObject& faded = box(w, "Faded", canvas, {-500, 0}, {100, 100});
        faded.add<engine::PanelGroup>().alpha = 0.5f;
        faded.add<engine::Image>().color = kFaded;
        GameObject& hidden = box(w, "Hidden", canvas, {500, 0}, {100, 100});
        hidden.add<engine::Image>().color = kHidden;
        hidden.hide();
        t.frames(1);
        renderer.draw(w, painter);
    }
};

TEST_F(TinyScene, DrawsTheSceneThroughThePainter) {
    EXPECT_FLOAT_EQ(painter.viewport().scale, 0.5f);
    EXPECT_EQ(painter.frames, 1);
    ASSERT_FALSE(painter.ops.empty());
    // The ground covers the logical screen first.
    const RecordingPainter::Op& ground = painter.ops.front();
    EXPECT_EQ(ground.kind, "fill_rect");
    EXPECT_EQ(ground.c, kGround);
    EXPECT_FLOAT_EQ(ground.r.w, 1280);
    EXPECT_FLOAT_EQ(ground.r.h, 720);

    const RecordingPainter::Op* card = painter.find("fill_rounded", kCard);
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->r.x, 440);
    EXPECT_FLOAT_EQ(card->r.y, 210);
    EXPECT_FLOAT_EQ(card->r.w, 400);

    // The panel's opacity reaches its image; a hidden object is not drawn at all.
    const RecordingPainter::Op* faded = painter.find("fill_rounded", {kFaded.r, kFaded.g, kFaded.b, 0.5f});
    EXPECT_NE(faded, nullptr);
    for (const auto& op : painter.ops) EXPECT_NE(op.c, kHidden) << op.kind;
}

TEST_F(TinyScene, TextIsLaidOutWithTheBackEndsMetrics) {
    // "Hello" is 5 x 10 px = 100 units wide and one line (24 px) = 48 units tall, centred in
    // its 300 x 50 rect.
    const RecordingPainter::Op* title = painter.find_text("Hello");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->lines.size(), 1u);
    EXPECT_FLOAT_EQ(title->r.w, 100);
    EXPECT_FLOAT_EQ(title->r.h, 48);
    EXPECT_FLOAT_EQ(title->r.x, 490 + 100);

    // 150 px of text in a rect of 100 px: wrapped at the last space that fits into two lines
    // of the rect's width, which stand taller than one shrunk line would.
    const RecordingPainter::Op* hint = painter.find_text("grow more ");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->lines, (std::vector<std::string>{"grow more ", "wheat"}));
    EXPECT_FLOAT_EQ(hint->r.w, 200);
    EXPECT_FLOAT_EQ(hint->r.h, 96);
}

TEST_F(TinyScene, UnchangedTextKeepsItsBlock) {
    const drawing::TextLayouts& text = renderer.text();
    const long laid_out = text.layouts();
    for (int i = 0; i < 3; ++i) {
        t.frames(1);
        renderer.draw(t.w(), painter);
    }
    EXPECT_EQ(text.layouts(), laid_out);
    EXPECT_NE(painter.find_text("Hello"), nullptr);
}

}  // namespace
