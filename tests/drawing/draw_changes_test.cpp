// A frame is drawn only when it would differ from the one drawn last: each kind of change to
// what is drawn makes the next frame drawn, and a frame like the last one is not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drawing/renderer.h"
#include "card_scene.h"
#include "recording_painter.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;

struct DrawChanges : ::testing::Test {
    testing_support::TestWorld t;
    drawing_testing::RecordingPainter painter{640, 360};
    drawing::Renderer renderer;
    GameObject* camera = nullptr;
    GameObject* card = nullptr;
    engine::Label* title = nullptr;

    void SetUp() override {
        const drawing_testing::CardScene s = drawing_testing::card_scene(t.w(), "12");
        camera = s.camera;
        camera->get<engine::Camera>()->background = {0.2f, 0.6f, 0.2f, 1};
        card = s.card;
        title = s.title;
        t.frames(1);
    }
    bool frame() {
        t.frames(1);
        return renderer.draw_changes(t.w(), painter);
    }
};

TEST_F(DrawChanges, OnlyAChangedPictureIsDrawn) {
    EXPECT_TRUE(frame()) << "the first frame";
    EXPECT_FALSE(frame()) << "nothing changed";
    EXPECT_EQ(painter.frames, 1);

    const std::pair<const char*, std::function<void()>> changes[] = {
        // The font is monospaced: the new text takes the same box as the old one.
        {"a text of the same size", [&] { title->set_text("34"); }},
        {"a colour", [&] { card->get<engine::Image>()->color = {0.9f, 0.2f, 0.1f, 1}; }},
        {"an object hidden", [&] { card->hide(); }},
        {"an object shown", [&] { card->show(); }},
        {"a moved object", [&] { card->get<engine::RectBox>()->anchored_position = {10, 0}; }},
        {"the camera's ground", [&] { camera->get<engine::Camera>()->background = {0.5f, 0.5f, 0.2f, 1}; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(frame()) << what;
        EXPECT_FALSE(frame()) << what << ", then nothing";
    }

    renderer.forget_picture();
    EXPECT_TRUE(frame()) << "an output that lost its pixels";
    renderer.draw(t.w(), painter);
    EXPECT_TRUE(frame()) << "after a whole frame drawn by other means";
}

}  // namespace
