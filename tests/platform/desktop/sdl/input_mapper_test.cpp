/*
 * Hands made-up SDL events to an InputMapper and checks what they do to the demo scene, after a
 * first test of the conversion between window pixels and logical units. The fixture's helpers take
 * logical points (1280x720, y up) and turn them into window pixels through the mapper's own
 * viewport, so the tests name places as the scene lays them out. Pointer and typing tests run a
 * frame after the events and then look at the result; the Escape tests look straight after the
 * event, with no frame between.
 */
#include <gtest/gtest.h>

#include "demo_scene.h"
#include "platform/desktop/sdl/input_mapper.h"
#include "drawing/mute_button.h"
#include "support/test_world.h"

using namespace platform_testing;
using engine::Vec2;

namespace {

TEST(Viewport, WindowPixelsBecomeLogicalUnitsThroughTheLetterbox) {
    struct Case {
        int w, h;
        float px, py;
        Vec2 logical;
    };
    // The scale is the smaller of the two ratios, and what is left over is split into two equal
    // bars. For 1920x1200 that is 1.5 (not 1.67), so the picture is 1080 high and 120 px remain,
    // 60 on each side. For 3000x720 the scale is 1 and 1720 px remain, 860 on each side.
    const Case cases[] = {
        {1280, 720, 0, 0, {0, 720}},           // top-left pixel is the logical top-left (y up)
        {1280, 720, 1280, 720, {1280, 0}},
        {1920, 1080, 960, 540, {640, 360}},    // plain scale
        {1920, 1200, 0, 60, {0, 720}},         // 16:10: 60 px bars above and below
        {1920, 1200, 1920, 1140, {1280, 0}},
        {1000, 1000, 500, 500, {640, 360}},    // square: bars above and below
        {3000, 720, 860, 0, {0, 720}},         // too wide: bars left and right
        {3000, 720, 1500, 360, {640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto v = drawing::Viewport::fit({1280, 720}, c.w, c.h);
        const Vec2 got = v.to_logical(c.px, c.py);
        EXPECT_NEAR(got.x, c.logical.x, 0.01);
        EXPECT_NEAR(got.y, c.logical.y, 0.01);
        // The way back must land on the pixel it started from; the tolerance only absorbs float
        // rounding.
        const Vec2 back = v.to_pixels(got);
        EXPECT_NEAR(back.x, c.px, 0.01);
        EXPECT_NEAR(back.y, c.py, 0.01);
    }
}

// The order of the members matters: the scene and the mapper are both built from the world, so it
// has to be declared first.
struct InputMapperTest : ::testing::Test {
    testing_support::TestWorld t;
    DemoScene scene{t.w()};
    platform::InputMapper mapper{t.w()};
    int clicks = 0;
    // Starts at -1 so that a click with no touches (0) can be told from no click at all.
    int touches_at_click = -1;

    void SetUp() override {
        scene.button->get<engine::Button>()->add_on_click([this] {
            ++clicks;
            // Read inside the callback, so the tests see the count as it was when the click ran,
            // not after the frame.
            touches_at_click = t.w().input().touch_count();
        });
        // A display at 1.5 times the usual scale: the window's 1920x1080 pixels are the 1280x720
        // UI units the demo scene is laid out in.
        mapper.set_window_size(1920, 1080, 1 / 1.5f);
        t.frames(1);
    }
    // For button events only, since a motion event keeps its position in other fields. The logical
    // point (640, 50) becomes pixel (960, 1005): 640 * 1.5, and (720 - 50) * 1.5 because window y
    // runs down.
    SDL_Event mouse(Uint32 type, Vec2 logical) {
        const Vec2 px = mapper.viewport().to_pixels(logical);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.x = static_cast<int>(px.x);
        e.button.y = static_cast<int>(px.y);
        return e;
    }
    SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 logical) {
        const Vec2 px = mapper.viewport().to_pixels(logical);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, so the divisors must match the
        // size set in SetUp: pixel (960, 1005) becomes about (0.5, 0.93).
        e.tfinger.x = px.x / 1920;
        e.tfinger.y = px.y / 1080;
        return e;
    }
    SDL_Event key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    }
    // Text typed (committed), or still being composed by an input method.
    static SDL_Event typed(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds a fixed array: longer text is cut to fit and still ends in a null,
        // though the cut may fall inside a UTF-8 character.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        return e;
    }
    static SDL_Event composing(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        std::snprintf(e.edit.text, sizeof e.edit.text, "%s", utf8);
        return e;
    }
    // A text field in the middle of the screen.
    engine::TextField& name_field() {
        auto& f = t.w().create("Name", scene.canvas);
        f.add<engine::RectBox>().size = {300, 50};
        auto& field = f.add<engine::TextField>();
        // The field gets one frame in the world before a test uses it.
        t.frames(1);
        return field;
    }
    // Press and release both arrive before the one frame runs, so a click must not depend on a
    // frame passing between them.
    void click(Vec2 at) {
        mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, at));
        mapper.handle(mouse(SDL_MOUSEBUTTONUP, at));
        t.frames(1);
    }
};

// The centre of the demo scene's button, which spans y 20 to 80.
constexpr Vec2 kButton{640, 50};

TEST_F(InputMapperTest, MouseClickOnAButtonIsAClickButNotATouch) {
    click(kButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(touches_at_click, 0);
    click({640, 300});  // beside it
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputMapperTest, FingerTapOnAButtonIsATouch) {
    mapper.handle(finger(SDL_FINGERDOWN, 77, kButton));
    mapper.handle(finger(SDL_FINGERUP, 77, kButton));
    t.frames(1);
    EXPECT_EQ(clicks, 1);
    // The finger was already lifted before the frame ran, yet the click must still count it as a
    // touch.
    EXPECT_EQ(touches_at_click, 1);
}

TEST_F(InputMapperTest, TwoFingersMovingApartZoomInAndTogetherZoomOut) {
    const auto* cam = scene.camera->get<engine::Camera>();
    const float start = cam->view_height;
    mapper.handle(finger(SDL_FINGERDOWN, 1, {540, 360}));
    mapper.handle(finger(SDL_FINGERDOWN, 2, {740, 360}));
    // The fingers start 200 units apart; the second moves from 740 to 900, which makes it 360. A
    // smaller view height means zoomed in.
    for (int i = 1; i <= 4; ++i) mapper.handle(finger(SDL_FINGERMOTION, 2, {740.0f + 40 * i, 360}));
    t.frames(30);
    const float spread = cam->view_height;
    EXPECT_LT(spread, start - 1);
    // Now the first finger follows from 540 to 780, which brings the distance down from 360 to
    // 120.
    for (int i = 1; i <= 4; ++i) mapper.handle(finger(SDL_FINGERMOTION, 1, {540.0f + 60 * i, 360}));
    mapper.handle(finger(SDL_FINGERUP, 1, {780, 360}));
    mapper.handle(finger(SDL_FINGERUP, 2, {900, 360}));
    t.frames(30);
    EXPECT_GT(cam->view_height, spread + 1);
    EXPECT_EQ(clicks, 0);  // a pinch is a drag, never a tap
}

TEST_F(InputMapperTest, MouseDragPansTheCameraThroughTheEngineRouting) {
    const float x0 = scene.camera->position().x;
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, {640, 360}));
    // Built by hand because motion events carry their position in e.motion, not in e.button as
    // mouse() fills it.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    const Vec2 px = mapper.viewport().to_pixels({540, 360});
    move.motion.x = static_cast<int>(px.x);
    move.motion.y = static_cast<int>(px.y);
    mapper.handle(move);
    mapper.handle(mouse(SDL_MOUSEBUTTONUP, {540, 360}));
    t.frames(30);
    EXPECT_TRUE(scene.camera->get<engine::TouchCameraController>()->dragging());
    EXPECT_GT(scene.camera->position().x, x0 + 1);  // 100 units left is 2.5 world units right
}

TEST_F(InputMapperTest, WheelZoomsAndMuteCornerTogglesWithoutReachingTheGame) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Both the whole and the precise amount say one notch, as for a plain wheel.
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    mapper.handle(wheel);
    t.frames(1);
    EXPECT_LT(scene.camera->get<engine::Camera>()->view_height, 18);

    // A button under the corner must not see the presses on the sound switch.
    auto& corner = t.w().create("Corner", scene.canvas);
    // Covers x 1080 to 1280 and y 520 to 720.
    auto& box = corner.add<engine::RectBox>();
    box.anchor = {1, 1};
    box.pivot = {1, 1};
    box.size = {200, 200};
    int corner_clicks = 0;
    corner.add<engine::Button>().add_on_click([&] { ++corner_clicks; });
    t.frames(1);
    const Vec2 mute = drawing::mute_button_rect({1280, 720}).center();
    EXPECT_FALSE(drawing::is_muted(t.store));
    click(mute);
    EXPECT_TRUE(drawing::is_muted(t.store));
    EXPECT_EQ(t.store.get_int(drawing::kMutedKey), 1);
    click(mute);
    EXPECT_EQ(t.store.get_int(drawing::kMutedKey), 0);
    EXPECT_EQ(corner_clicks, 0);
    // At (1130, 570), inside the corner button but off the switch. This shows the button does take
    // clicks, so the zero above is the switch's doing.
    click({1280 - 150, 720 - 150});
    EXPECT_EQ(corner_clicks, 1);
}

TEST_F(InputMapperTest, EscapeClicksTheCloseButtonOfTheTopmostOpenPanel) {
    struct Panel {
        engine::PanelGroup* group;
        int closes = 0;
    };
    Panel panels[3];
    for (int i = 0; i < 3; ++i) {
        auto& root = t.w().create("Panel" + std::to_string(i), scene.canvas);
        root.add<engine::RectBox>();
        panels[i].group = &root.add<engine::PanelGroup>();
        // The close button sits a level deeper, under Frame, so the search must go below the
        // panel's direct children.
        auto& frame = t.w().create("Frame", &root);
        auto& close = t.w().create("CloseButton", &frame);
        close.add<engine::RectBox>();
        // The callback keeps this pointer by value, since i changes with each round; the array
        // outlives the clicks.
        Panel* p = &panels[i];
        close.add<engine::Button>().add_on_click([p] {
            ++p->closes;
            p->group->close();
        });
    }
    panels[2].group->close();  // the last one is closed already: skipped
    mapper.handle(key(SDLK_ESCAPE));
    // Of the open panels the one created last is on top, so panel 1 goes before panel 0, one for
    // each Escape.
    EXPECT_EQ(panels[1].closes, 1);
    EXPECT_EQ(panels[0].closes, 0);
    mapper.handle(key(SDLK_ESCAPE));
    EXPECT_EQ(panels[0].closes, 1);
    mapper.handle(key(SDLK_ESCAPE));  // nothing open: nothing happens
    EXPECT_EQ(panels[0].closes + panels[1].closes + panels[2].closes, 2);
    EXPECT_FALSE(frontend::close_top_panel(t.w()));
}

TEST_F(InputMapperTest, EscapeWaitsWhileTheTopPanelCannotBeClosedYet) {
    // A menu, and over it a popup whose close button is held back for its first seconds.
    int menu_closes = 0, popup_closes = 0;
    engine::Button* popup_close = nullptr;
    // The popup is made second, so it lies over the menu, and popup_close ends up pointing at its
    // button.
    for (int* closes : {&menu_closes, &popup_closes}) {
        auto& root = t.w().create(closes == &menu_closes ? "Menu" : "Popup", scene.canvas);
        root.add<engine::RectBox>();
        engine::PanelGroup* group = &root.add<engine::PanelGroup>();
        auto& close = t.w().create("CloseButton", &root);
        close.add<engine::RectBox>();
        engine::Button& b = close.add<engine::Button>();
        b.add_on_click([closes, group] {
            ++*closes;
            group->close();
        });
        popup_close = &b;
    }
    popup_close->interactable = false;
    mapper.handle(key(SDLK_ESCAPE));
    EXPECT_EQ(popup_closes, 0);
    // Escape must not fall through to the menu below while the popup holds it back.
    EXPECT_EQ(menu_closes, 0);
    popup_close->interactable = true;
    mapper.handle(key(SDLK_ESCAPE));
    EXPECT_EQ(popup_closes, 1);
    EXPECT_EQ(menu_closes, 0);
    mapper.handle(key(SDLK_ESCAPE));
    EXPECT_EQ(menu_closes, 1);
}

TEST_F(InputMapperTest, TypingReachesTheFocusedFieldOnly) {
    auto& field = name_field();
    // A field takes the typing as soon as it shows; Enter lets it go.
    EXPECT_TRUE(field.selected());
    mapper.handle(key(SDLK_RETURN));
    t.frames(1);
    EXPECT_FALSE(field.selected());
    mapper.handle(typed("Kai"));  // no field has the focus
    t.frames(1);
    // Text typed without a focus is dropped, not kept for the next field that gets it.
    EXPECT_EQ(field.text(), "");
    click({640, 360});  // the field is in the middle of the screen
    EXPECT_TRUE(field.selected());
    mapper.handle(typed("Kai"));
    mapper.handle(typed("dö"));
    t.frames(1);
    EXPECT_EQ(field.text(), "Kaidö");
    mapper.handle(key(SDLK_BACKSPACE));
    t.frames(1);
    // Backspace takes off a whole character: the ö is two bytes in UTF-8, and both must go.
    EXPECT_EQ(field.text(), "Kaid");
    mapper.handle(key(SDLK_RETURN));
    t.frames(1);
    EXPECT_FALSE(field.selected());
}

// An input method's text still composed shows in the field, apart from the text, until it commits.
TEST_F(InputMapperTest, ComposedTextShowsUntilTheInputMethodCommitsIt) {
    auto& field = name_field();
    click({640, 360});
    mapper.handle(composing("\u306b\u307b"));
    t.frames(1);
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(field.composition(), "\u306b\u307b");
    mapper.handle(typed("\u65e5\u672c"));
    t.frames(1);
    EXPECT_EQ(field.text(), "\u65e5\u672c");
    // The commit alone ends the composition; no empty editing event is needed to clear it.
    EXPECT_EQ(field.composition(), "");
}

}  // namespace
