/*
 * Exercises small screen helpers one by one: a first-run message that locks the camera, a button
 * held back for two seconds, a box raised for typing, a button tied to a scroll position, and a
 * frame rate cap. The message scene and the timed button have builders shared by their tests; the
 * others build their world in place. References between components are assigned before the first
 * frame, in which the components start. Scroll positions are picked up in a frame, while clicks,
 * focus changes and showing the cap act at once.
 */
#include "game/shell/screen_utilities.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "game/rules/keys.h"
#include "game/shell/camera_focus.h"
#include "support/test_world.h"

using namespace engine;
using game::ButtonTimer;
using game::FPSLimit;
using game::ImportantMsg;
using game::MoveUIOnKeyboard;
using game::ScrollToBottom;
using testing_support::TestWorld;

namespace {

struct MessageScene {
    TestWorld t;
    GameObject* panel = nullptr;
    GameObject* blocker = nullptr;
    TouchCameraController* camera = nullptr;
    Button* ok = nullptr;

    void build() {
        auto& cam = t.w().create("Main Camera");
        camera = &cam.add<TouchCameraController>();
        panel = &t.w().create("MessagePanel");
        ok = &t.w().create("Ok", panel).add<Button>();
        blocker = &t.w().create("InputBlocker");
        // Hidden before its component is added, so nothing holds the camera off until the message
        // shows the blocker.
        blocker->hide();
        auto& b = blocker->add<game::InputBlocker>();
        b.cameraController = camera;
        b.cameraController2 = camera;
        auto& msg = t.w().create("FirstRunMessage").add<ImportantMsg>();
        msg.messagePanel = panel;
        msg.cameraObj = &cam;
        msg.inputeBlocker = blocker;
        msg.okButton = ok;
        t.frames(1);
    }
    void restart() {
        t.reopen();
        build();
    }
};

}  // namespace

TEST(FirstRunMessage, ShownWithTheCameraLockedUntilOkAndNeverAgain) {
    MessageScene s;
    s.build();
    EXPECT_TRUE(s.panel->active_self());
    EXPECT_TRUE(s.blocker->active_self());
    EXPECT_FALSE(s.camera->enabled());

    const int flushes = s.t.store.save_count();
    s.ok->click();
    EXPECT_EQ(s.t.store.get_int(game::keys::kHasSeenMessage), 1);
    EXPECT_EQ(s.t.store.save_count(), flushes + 1) << "flushed at the click: a kill right after keeps it";
    EXPECT_FALSE(s.panel->active_self());
    EXPECT_FALSE(s.blocker->active_self());
    // If the blocker were still at work, it would switch the camera off again within these frames.
    s.t.frames(2);
    EXPECT_TRUE(s.camera->enabled()) << "the camera pans again";

    s.restart();  // no quit: as if killed right after the click
    EXPECT_FALSE(s.panel->active_self());
    EXPECT_TRUE(s.camera->enabled());
    EXPECT_TRUE(s.ok->on_click.empty()) << "OK is wired only while the message shows";
}

TEST(FirstRunMessage, AnyNonZeroFlagHidesThePanel) {
    MessageScene s;
    // The click stores 1; a 2 shows that the flag is compared with zero and not with one.
    s.t.store.set_int(game::keys::kHasSeenMessage, 2);
    s.build();
    EXPECT_FALSE(s.panel->active_self());
    EXPECT_FALSE(s.blocker->active_self());
}

namespace {

struct TimedButton {
    TestWorld t;
    GameObject& object = t.w().create("Button");
    Button& button = object.add<Button>();
    // The delay is counted from the end of this frame: if its 0.1 s counted too, nineteen more
    // would already make 2 s and unlock the button.
    TimedButton() {
        object.add<ButtonTimer>().myButton = &button;
        t.frames(1, 0.1);  // the component starts here
    }
};

}  // namespace

TEST(DelayedButton, LockedAtOnePointNineUnlockedAtTwo) {
    TimedButton b;
    EXPECT_FALSE(b.button.clickable());
    b.t.frames(19, 0.1);
    EXPECT_FALSE(b.button.clickable()) << "1.9 s";
    b.t.frames(1, 0.1);
    EXPECT_TRUE(b.button.clickable()) << "2 s";
}

TEST(DelayedButton, HiddenWithinTheDelayStaysLockedForGood) {
    TimedButton b;
    b.t.frames(10, 0.1);
    // Hiding at 1 s ends the wait, and showing does not start it anew: 5 more seconds pass without
    // an unlock.
    b.object.hide();
    b.t.frames(1, 0.1);
    b.object.show();
    b.t.frames(50, 0.1);
    EXPECT_FALSE(b.button.clickable());
}

TEST(KeyboardBox, SelectionLiftsTheBoxOnceAndDeselectionPutsItBack) {
    TestWorld t;
    auto& canvas = t.w().create("Canvas");
    canvas.add<Canvas>();
    auto& boxObject = t.w().create("Panel", &canvas);
    auto& box = boxObject.add<RectBox>();
    box.anchored_position = {20, -40};
    auto& fieldObject = t.w().create("NameField", &boxObject);
    auto& field = fieldObject.add<TextField>();
    fieldObject.add<MoveUIOnKeyboard>().uiBox = &box;
    t.frames(1);

    t.w().input().focus_field(&field);
    t.w().input().focus_field(nullptr);
    t.w().input().focus_field(&field);
    // Called directly to get a second selection with no deselection between. The lift is 100 from
    // the resting place, -40 to 60; if it were added to the current place, the box would be at
    // 160. The x of 20 stays.
    fieldObject.get<MoveUIOnKeyboard>()->on_select();  // selected twice in a row
    EXPECT_EQ(box.anchored_position, (Vec2{20, 60}));
    t.w().input().focus_field(nullptr);
    EXPECT_EQ(box.anchored_position, (Vec2{20, -40}));
}

TEST(KeyboardBox, MissingBoxIsTheOneReportedErrorAndSelectionDoesNothing) {
    TestWorld t;
    auto& fieldObject = t.w().create("NameField");
    fieldObject.add<TextField>();
    auto& mover = fieldObject.add<MoveUIOnKeyboard>();
    t.frames(1);
    ASSERT_EQ(t.log.entries().size(), 1u);
    EXPECT_EQ(t.log.entries()[0].level, LogLevel::error);
    EXPECT_NE(t.log.entries()[0].text.find("UI box is not assigned"), std::string::npos);
    mover.on_select();
    mover.on_deselect();
    // The start reported the missing box once; selecting and deselecting add no further entry.
    EXPECT_EQ(t.log.entries().size(), 1u);
}

TEST(ScrollButton, UnlocksAtPointOneOrLessAndStaysUnlocked) {
    struct Case {
        float position;
        bool unlocked;
    };
    // The position runs from 1 at the top to 0 at the end, and the limit of 0.1 itself unlocks.
    for (Case c : {Case{1.0f, false}, Case{0.11f, false}, Case{0.1f, true}, Case{0.0f, true}}) {
        TestWorld t;
        auto& view = t.w().create("List").add<ScrollView>();
        auto& button = t.w().create("Accept").add<Button>();
        auto& rule = t.w().create("Rule").add<ScrollToBottom>();
        rule.scrollRect = &view;
        rule.targetButton = &button;
        t.frames(1);
        EXPECT_FALSE(button.interactable);
        view.vertical_position = c.position;
        t.frames(1);
        EXPECT_EQ(button.interactable, c.unlocked) << "position " << c.position;
        // Back at the top the condition no longer holds, which tells a lasting unlock from one
        // worked out anew each frame.
        view.vertical_position = 1;
        t.frames(1);
        EXPECT_EQ(button.interactable, c.unlocked) << "scrolling up again does not lock";
    }
}

// The hint to scroll goes once the end was seen; a text that fits its box unlocks at once.
TEST(ScrollButton, TheHintGoesAtTheEndAndATextThatFitsNeedsNoScrolling) {
    struct Case {
        float content, box;
        bool unlocked_at_once;
    };
    // A content height equal to the box counts as fitting: 322 in 322 unlocks in the first frame,
    // while 628 in 322 waits for the scroll.
    for (Case c : {Case{628, 322, false}, Case{300, 322, true}, Case{322, 322, true}}) {
        SCOPED_TRACE(c.content);
        TestWorld t;
        GameObject& list = t.w().create("List");
        list.add<engine::RectBox>().size = {640, c.box};
        auto& view = list.add<ScrollView>();
        view.content_height = c.content;
        auto& button = t.w().create("Accept").add<Button>();
        GameObject& hint = t.w().create("Hint");
        auto& rule = t.w().create("Rule").add<ScrollToBottom>();
        rule.scrollRect = &view;
        rule.targetButton = &button;
        rule.hint = &hint;
        t.frames(1);
        EXPECT_EQ(button.interactable, c.unlocked_at_once);
        EXPECT_EQ(hint.active_self(), !c.unlocked_at_once);
        view.vertical_position = 0;
        t.frames(1);
        EXPECT_TRUE(button.interactable);
        EXPECT_FALSE(hint.active_self());
    }
}

TEST(FrameRateCap, SetsTheTargetAtCreation) {
    TestWorld t;
    t.w().create("Cap").add<FPSLimit>();
    auto& other = t.w().create("Cap30");
    // Hidden before the component is added, so this cap has to wait; otherwise it could replace
    // the 55 before the first check. Showing it applies 30 with no frame between.
    other.hide();
    other.add<FPSLimit>().targetFrameRate = 30;
    t.frames(1);
    EXPECT_EQ(t.w().settings().target_frame_rate, 55);
    other.show();
    EXPECT_EQ(t.w().settings().target_frame_rate, 30);
}
