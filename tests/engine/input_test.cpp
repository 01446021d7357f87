#include <gtest/gtest.h>

#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct TapCounter : Component {
    int taps = 0;
    bool dragged_at_tap = false;
    void on_tap() override {
        ++taps;
        dragged_at_tap = world().find("Main Camera")->get<TouchCameraController>()->dragging();
    }
};

// A camera at the origin, a field in the middle of the screen and a canvas with one button
// covering the left half of the screen.
struct InputFixture : ::testing::Test {
    TestWorld t;
    GameObject* cam = nullptr;
    TapCounter* field = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        cam = &t.w().create("Main Camera");
        cam->set_local_position({0, 0, -10});
        cam->add<Camera>();
        cam->add<TouchCameraController>();
        auto& f = t.w().create("Field");
        f.add<Sprite>().size = {4, 4};
        f.add<Collider>();
        field = &f.add<TapCounter>();
        auto& canvas = t.w().create("Canvas");
        canvas.add<Canvas>();
        auto& b = t.w().create("Button", &canvas);
        auto& box = b.add<RectBox>();
        box.anchor = {0, 0.5f};
        box.pivot = {0, 0.5f};
        box.size = {300, 720};
        b.add<Image>();
        button = &b.add<Button>();
        button->add_on_click([this] { ++clicks; });
        t.frames(1);
    }
};

constexpr Vec2 kCentre{640, 360};
constexpr Vec2 kLeft{100, 360};

}  // namespace

TEST_F(InputFixture, TapOnAColliderReachesItsTapHooks) {
    t.tap_at(kCentre);
    EXPECT_EQ(field->taps, 1);
    EXPECT_FALSE(field->dragged_at_tap);
}

TEST_F(InputFixture, DragIsStillFlaggedWhenTheReleaseTapHandlerRunsAndPansTheCamera) {
    const Vec3 before = cam->position();
    t.drag_at({kCentre.x + 60, kCentre.y}, kCentre);
    EXPECT_EQ(field->taps, 1);
    EXPECT_TRUE(field->dragged_at_tap);
    t.frames(10);
    EXPECT_GT(cam->position().x, before.x);  // dragging left moves the view right
    t.tap_at(kCentre);
    EXPECT_FALSE(field->dragged_at_tap);  // the next press clears it
}

TEST_F(InputFixture, SmallMovementBelowTheThresholdIsStillATap) {
    t.drag_at(kCentre, {kCentre.x + 5, kCentre.y});
    EXPECT_FALSE(field->dragged_at_tap);
}

TEST_F(InputFixture, ScreenControlCatchesTheTouchAndTheWorldBehindItIsNotTapped) {
    field->game_object().set_local_position({-12, 0, 0});  // under the button
    t.tap_at(kLeft);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field->taps, 0);
}

TEST_F(InputFixture, PanelGroupThatLetsTouchesThroughAndDisabledButtons) {
    auto& group = button->game_object().add<PanelGroup>();
    group.close();
    field->game_object().set_local_position({-12, 0, 0});
    t.tap_at(kLeft);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(field->taps, 1);
    group.open();
    button->interactable = false;
    t.tap_at(kLeft);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(field->taps, 1);
}

TEST_F(InputFixture, TouchCountAndTheFirstTouchOverAControlAsSeenDuringTheRelease) {
    int seen_touches = -1;
    bool seen_over = true;
    struct Probe : Component {
        int* n;
        bool* over;
        void on_tap() override {
            *n = world().input().touch_count();
            *over = world().input().first_touch_over_screen_control();
        }
    };
    auto& p = field->game_object().add<Probe>();
    p.n = &seen_touches;
    p.over = &seen_over;
    t.frames(1);
    t.tap_at(kCentre, /*touch=*/true);
    EXPECT_EQ(seen_touches, 1);
    EXPECT_FALSE(seen_over);
    EXPECT_EQ(t.w().input().touch_count(), 0);
    t.tap_at(kCentre, /*touch=*/false);
    EXPECT_EQ(seen_touches, 0);  // the mouse is not a touch
}

TEST_F(InputFixture, SwitchedOffControllerStillReportsTheDragButDoesNotMove) {
    cam->get<TouchCameraController>()->set_enabled(false);
    const Vec3 before = cam->position();
    t.drag_at({kCentre.x + 60, kCentre.y}, kCentre);
    t.frames(5);
    EXPECT_TRUE(field->dragged_at_tap);
    EXPECT_EQ(cam->position(), before);
}

TEST(Slider, NotifiesOnChangeOnlyAndCanBeSetSilently) {
    TestWorld t;
    auto& s = t.w().create("s").add<Slider>();
    s.max_value = 50;
    s.whole_numbers = true;
    std::vector<float> seen;
    s.on_value_changed.push_back([&](float v) { seen.push_back(v); });
    s.set_value(12.4f);
    s.set_value(12.0f);
    s.set_value(80);
    s.set_value_without_notify(0);
    EXPECT_EQ(seen, (std::vector<float>{12, 50}));
    EXPECT_EQ(s.value(), 0);
}

namespace {

// A scroll view 200 high on a canvas, holding a column of three 100-high buttons (300 of content).
struct ScrollFixture : ::testing::Test {
    TestWorld t;
    ScrollView* view = nullptr;
    std::vector<int> clicks = std::vector<int>(3, 0);

    void SetUp() override {
        auto& canvas = t.w().create("Canvas");
        canvas.add<Canvas>();
        auto& v = t.w().create("List", &canvas);
        auto& vb = v.add<RectBox>();
        vb.size = {200, 200};  // centred: y from 260 to 460
        view = &v.add<ScrollView>();
        for (int i = 0; i < 3; ++i) {
            auto& row = t.w().create("Row" + std::to_string(i), &v);
            auto& rb = row.add<RectBox>();
            rb.anchor = {0.5f, 1};
            rb.pivot = {0.5f, 1};
            rb.anchored_position = {0, -100.0f * static_cast<float>(i)};
            rb.size = {200, 100};
            row.add<Image>();
            row.add<Button>().add_on_click([this, i] { ++clicks[static_cast<std::size_t>(i)]; });
        }
        t.frames(1);
    }
};

}  // namespace

TEST_F(ScrollFixture, TapsLandOnTheRowDrawnUnderTheFingerAfterScrolling) {
    t.tap_at({640, 300});  // the lower half of the view: the second row at the top position
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0}));
    view->vertical_position = 0;  // scrolled to the bottom: the content moved up by 100
    t.tap_at({640, 300});
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 1}));
}

TEST_F(ScrollFixture, DraggingMovesTheContentWithTheFingerAndStopsAtTheEnds) {
    auto& in = t.w().input();
    in.pointer_down(0, {640, 300}, true);
    in.pointer_move(0, {640, 320});  // past the threshold: the list takes the press over
    in.pointer_move(0, {640, 370});  // 70 in all of the 100 of overflow
    t.frames(1);
    EXPECT_FLOAT_EQ(view->vertical_position, 0.3f);
    in.pointer_move(0, {640, 600});
    in.pointer_up(0, {640, 600});
    t.frames(1);
    EXPECT_FLOAT_EQ(view->vertical_position, 0.0f);
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 0}));  // a scroll is not a click
}

TEST_F(InputFixture, AButtonIsPressedWhileThePressStaysOverIt) {
    InputRouter& in = t.w().input();
    EXPECT_EQ(in.pressed_button(), nullptr);
    in.pointer_down(0, kLeft, false);
    t.frames(1);
    EXPECT_EQ(in.pressed_button(), &button->game_object());
    in.pointer_move(0, kCentre);  // off the button: its release would not click it
    t.frames(1);
    EXPECT_EQ(in.pressed_button(), nullptr);
    in.pointer_move(0, kLeft);
    t.frames(1);
    EXPECT_EQ(in.pressed_button(), &button->game_object());
    in.pointer_up(0, kLeft);
    t.frames(1);
    EXPECT_EQ(in.pressed_button(), nullptr);
    EXPECT_EQ(clicks, 1);
    // A press on the world presses no button.
    in.pointer_down(0, kCentre, false);
    t.frames(1);
    EXPECT_EQ(in.pressed_button(), nullptr);
}

namespace {

// A canvas with a dim over the left half and, over it, a small button; another small button
// in the right half, under nothing. A fingertip is 60 units.
struct HitFixture : ::testing::Test {
    TestWorld t;
    int small_clicks = 0, under_clicks = 0;

    GameObject& box(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
        return testing_support::corner_box(t.w(), parent, name, at, size);
    }
    void SetUp() override {
        t.w().set_min_hit_size(60);
        auto& canvas = t.w().create("Canvas");
        canvas.add<Canvas>();
        auto& under = box(canvas, "Under", {100, 300}, {20, 20});
        under.add<Image>();
        under.add<Button>().add_on_click([this] { ++under_clicks; });
        auto& dim = box(canvas, "Dim", {0, 0}, {640, 720});
        dim.add<Image>();  // catches touches, as a menu's dim does
        auto& small = box(canvas, "Small", {900, 300}, {20, 20});
        small.add<Image>();
        small.add<Button>().add_on_click([this] { ++small_clicks; });
        t.frames(1);
    }
    void tap(Vec2 at) {
        t.w().input().pointer_down(0, at, true);
        t.w().input().pointer_up(0, at);
        t.frames(1);
    }
};

}  // namespace

TEST_F(HitFixture, AFingerBesideASmallControlPressesItUnlessSomethingIsDrawnOverIt) {
    tap({910 + 28, 310});  // 28 right of its centre: within the fingertip around it
    EXPECT_EQ(small_clicks, 1);
    tap({910 + 32, 310});  // past it
    EXPECT_EQ(small_clicks, 1);
    tap({110 + 20, 310});  // beside the button under the dim: the dim takes it
    EXPECT_EQ(under_clicks, 0);
    EXPECT_EQ(t.w().input().screen_control_at({130, 310}), t.w().find("Dim"));
    const ScreenRect r = hit_rect(*t.w().find("Small"));
    EXPECT_FLOAT_EQ(r.w, 60);
    EXPECT_FLOAT_EQ(r.x, 880);
}

TEST(ScreenLayout, BarsStretchAndCardsShrinkToFitTheScreen) {
    struct Case {
        Vec2 screen;
        ScreenRect bar, card, inside;
    };
    // A bar across the top, 60 high; a 600x400 card centred 20 up with a 100x40 box at its
    // top-left corner, 10 in. The card keeps 8 from every edge.
    const Case cases[] = {
        {{1280, 720}, {0, 660, 1280, 60, 1}, {340, 180, 600, 400, 1}, {350, 530, 100, 40, 1}},
        // Shrunk for its width, about its centre; what is in it with it.
        {{500, 720}, {0, 660, 500, 60, 1}, {8, 214.8f, 484, 322.667f, 0.806667f}, {16.0667f, 497.133f, 80.6667f, 32.2667f, 0.806667f}},
        // Shrunk for its height, then moved down inside the screen (its offset would lift it out).
        {{1280, 300}, {0, 240, 1280, 60, 1}, {427, 8, 426, 284, 0.71f}, {434.1f, 256.5f, 71, 28.4f, 0.71f}},
    };
    for (const Case& c : cases) {
        TestWorld t;
        t.w().set_screen_size(c.screen);
        auto& canvas = t.w().create("Canvas");
        canvas.add<Canvas>();
        auto& bar = t.w().create("Bar", &canvas).add<RectBox>();
        bar.anchor = bar.pivot = {0.5f, 1};
        bar.size = {0, 60};
        bar.stretch = {1, 0};
        auto& card_object = t.w().create("Card", &canvas);
        auto& card = card_object.add<RectBox>();
        card.size = {600, 400};
        card.anchored_position = {0, 20};
        card.fit = true;
        auto& inside = t.w().create("Inside", &card_object).add<RectBox>();
        inside.anchor = inside.pivot = {0, 1};
        inside.anchored_position = {10, -10};
        inside.size = {100, 40};
        for (auto [name, want] : {std::pair{"Canvas/Bar", c.bar}, {"Canvas/Card", c.card}, {"Canvas/Card/Inside", c.inside}}) {
            const ScreenRect got = screen_rect(*t.w().find_path(name));
            SCOPED_TRACE(std::string(name) + " on " + std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
            EXPECT_NEAR(got.x, want.x, 0.01);
            EXPECT_NEAR(got.y, want.y, 0.01);
            EXPECT_NEAR(got.w, want.w, 0.01);
            EXPECT_NEAR(got.h, want.h, 0.01);
            EXPECT_NEAR(got.scale, want.scale, 0.0001);
        }
    }
}
