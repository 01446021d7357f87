#include <gtest/gtest.h>

#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Lets a button be pressed from inside a frame's steps, after that frame's input: as a popup's
// button that waits a moment does.
struct Unlock : Component {
    Button* button = nullptr;
    bool armed = false;
    void on_frame() override {
        if (armed) button->interactable = true;
    }
};

GameObject& box(TestWorld& t, GameObject& parent, const char* name, Vec2 at, Vec2 size) {
    GameObject& o = testing_support::corner_box(t.w(), parent, name, at, size);
    o.add<Image>();
    return o;
}

// A button on the screen and a popup over all of it (a dim and its close button, locked).
struct PopupFixture : ::testing::Test {
    TestWorld t;
    GameObject* open = nullptr;
    GameObject* popup = nullptr;
    Button* close = nullptr;
    Unlock* unlock = nullptr;
    int closes = 0;

    void SetUp() override {
        auto& canvas = t.w().create("Canvas");
        canvas.add<Canvas>();
        open = &box(t, canvas, "Open", {100, 600}, {200, 60});
        open->add<Button>();
        popup = &t.w().create("Popup", &canvas);
        auto& r = popup->add<RectBox>();
        r.anchor = {0, 0};
        r.pivot = {0, 0};
        r.size = {1280, 720};
        popup->add<PanelGroup>().open();
        box(t, *popup, "Dim", {0, 0}, {1280, 720});
        close = &box(t, *popup, "CloseButton", {540, 300}, {200, 60}).add<Button>();
        close->interactable = false;
        close->add_on_click([this] { ++closes; });
        unlock = &canvas.add<Unlock>();
        unlock->button = close;
        popup->hide();
        t.frames(1);
    }
    void key(Key k) {
        t.w().input().key({k});
        t.frames(1);
    }
};

}  // namespace

TEST_F(PopupFixture, AButtonUnlockedDuringAFrameHoldsTheFocusAsThatFrameEnds) {
    key(Key::tab);
    ASSERT_EQ(t.w().input().focus().focused(), open);
    popup->show();
    t.frames(1);
    EXPECT_EQ(t.w().input().focus().focused(), nullptr);  // nothing to press yet
    unlock->armed = true;
    t.frames(1);
    // The frame drawn rings the button, and the next key presses it.
    EXPECT_EQ(t.w().input().focus().focused(), &close->game_object());
    key(Key::space);
    EXPECT_EQ(closes, 1);
}
