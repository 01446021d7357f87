// What a frame changes, as the paced loops see it: a bar's end creeping less than a step is a
// creep, a step or more of it a step, as is a text changed where it stands; everything else is
// motion, and an unchanged frame nothing.
#include <gtest/gtest.h>

#include <functional>

#include "drawing/renderer.h"
#include "card_scene.h"
#include "recording_painter.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using Kind = drawing::PictureChange::Kind;

struct PictureChanges : ::testing::Test {
    testing_support::TestWorld t;
    // Twice the logical screen's pixels a unit: a bar's end moves a step at half a unit.
    drawing_testing::RecordingPainter painter{2560, 1440};
    drawing::Renderer renderer;
    GameObject* card = nullptr;
    engine::Label* title = nullptr;
    engine::ProgressBar* bar = nullptr;

    void SetUp() override {
        engine::World& w = t.w();
        const drawing_testing::CardScene s = drawing_testing::card_scene(w, "00:12");
        card = s.card;
        title = s.title;
        GameObject& b = w.create("Bar", s.canvas);
        b.add<engine::RectBox>().size = {110, 10};
        bar = &b.add<engine::ProgressBar>();
        bar->size = {110, 10};
        bar->fraction = 0.5f;
        t.frames(1);
        renderer.draw_changes(t.w(), painter);
    }
};

TEST_F(PictureChanges, TellCreepsAndStepsFromMotion) {
    struct Case {
        const char* what;
        std::function<void()> change;
        Kind kind;
        float creep;
    };
    const Case cases[] = {
        {"nothing", [] {}, Kind::none, 0},
        // 110 units at two pixels a unit: a hundredth of the bar is 2.2 pixels, a step of 2 pixels.
        {"a bar's end a quarter of a step on", [&] { bar->fraction = 0.5f + 0.25f * 2 / 220; }, Kind::creep, 0.25f},
        {"a bar's end a step and a half on", [&] { bar->fraction += 3.0f / 220; }, Kind::step, 1.5f},
        {"a text changed in place", [&] { title->set_text("00:11"); }, Kind::step, 0},
        {"a text and a bar's creep", [&] { title->set_text("00:10"), bar->fraction += 0.5f / 220; }, Kind::step, 0.25f},
        {"a text faded", [&] { title->color.a = 0.5f; }, Kind::motion, 0},
        {"a text recoloured", [&] { title->color = {1, 0, 0, 1}; }, Kind::motion, 0},
        {"an object moved", [&] { card->get<engine::RectBox>()->anchored_position = {0.25f, 0}; }, Kind::motion, 0},
        {"a bar's colour", [&] { bar->fill = {0, 1, 0, 1}; }, Kind::motion, 0},
        {"an object hidden", [&] { card->hide(); }, Kind::motion, 0},
        {"a bar emptied (its fill gone)", [&] { bar->fraction = 0; }, Kind::motion, 0},
    };
    for (const Case& c : cases) {
        c.change();
        t.frames(1);
        const drawing::PictureChange got = renderer.look(t.w(), painter, 2);
        EXPECT_EQ(got.kind, c.kind) << c.what;
        EXPECT_NEAR(got.creep, c.creep, 0.01f) << c.what;
        renderer.show(t.w(), painter, nullptr);  // drawn: the next case starts from it
    }
}

// A frame left undrawn keeps the picture shown: the creeps add up against it until drawn.
TEST_F(PictureChanges, CreepsCountFromThePictureShown) {
    for (int i = 1; i <= 3; ++i) {
        bar->fraction = 0.5f + 0.3f * static_cast<float>(i) * 2 / 220;
        t.frames(1);
        const drawing::PictureChange got = renderer.look(t.w(), painter, 2);
        EXPECT_EQ(got.kind, Kind::creep) << i;
        EXPECT_NEAR(got.creep, 0.3f * static_cast<float>(i), 0.01f) << i;
        EXPECT_FALSE(renderer.show(t.w(), painter, nullptr, false)) << i;
    }
    bar->fraction = 0.5f + 1.2f * 2 / 220;
    t.frames(1);
    EXPECT_EQ(renderer.look(t.w(), painter, 2).kind, Kind::step);
    const int frames = painter.frames;
    EXPECT_TRUE(renderer.show(t.w(), painter, nullptr));
    EXPECT_EQ(painter.frames, frames + 1);
    // An output that lost its picture is drawn even when the loop would not draw.
    renderer.forget_picture();
    t.frames(1);
    renderer.look(t.w(), painter, 2);
    EXPECT_TRUE(renderer.show(t.w(), painter, nullptr, false));
}

}  // namespace
