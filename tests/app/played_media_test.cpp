/*
 * Tests the record a script keeps of the sounds and animations played, which it checks by object
 * path and name. The world holds only a limited number of such events, so collect must copy them
 * out before they are dropped. The tests play events, collect them often or too late, and then ask
 * whether something was played, was not played, or was played a given number of times. What was
 * lost unread makes an absence or an exact count impossible to confirm.
 */
#include <gtest/gtest.h>

#include "app/script/played_media.h"
#include "support/test_world.h"

using app::script::Check;
using app::script::PlayedMedia;

namespace {

// The order of the members matters: the objects are created in the world of t, and canvas must
// exist before its two children.
struct Fixture {
    testing_support::TestWorld t;
    engine::GameObject& canvas = t.w().create("Canvas");
    engine::GameObject& counter = t.w().create("Counter", &canvas);
    engine::GameObject& sound = t.w().create("Sound", &canvas);
    PlayedMedia played;

    Check check(const char* path, const char* name, bool yes = true) { return played.check(t.w(), path, name, yes); }
};

}  // namespace

TEST(PlayedMedia, KeepsWhatTheWorldDropsOnceReadEveryFrame) {
    Fixture f;
    f.t.w().play_sound(f.sound, "click");
    f.played.collect(f.t.w());
    // Far more than the world keeps, read a frame's worth at a time.
    for (int frame = 0; frame < 10; ++frame) {
        // Ten rounds of 400 give the 4000 expected below. No frame is run in between, so game time
        // stays at 0.000 s.
        for (int i = 0; i < 400; ++i) f.t.w().play_animation(f.counter, "Pulse");
        f.played.collect(f.t.w());
    }
    ASSERT_GT(f.t.w().media_dropped(), 0u);
    f.t.w().play_animation(f.counter, "Last");
    f.played.collect(f.t.w());

    EXPECT_TRUE(f.check("Canvas/Sound", "click").passed);
    EXPECT_TRUE(f.check("Canvas/Counter", "Last").passed);
    const Check pulse = f.check("Canvas/Counter", "Pulse", false);
    EXPECT_FALSE(pulse.passed);
    EXPECT_NE(pulse.found.find("animation \"Pulse\" at game time 0.000 s (4000 times)"), std::string::npos)
        << pulse.found;
    // A name is counted on its own object only.
    EXPECT_TRUE(f.check("Canvas/Counter", "click", false).passed);
    EXPECT_TRUE(f.check("Canvas/Sound", "Pulse", false).passed);
}

TEST(PlayedMedia, EventsDroppedUnreadLeaveAbsenceUnknown) {
    Fixture f;
    // Played in one go with no collect in between, so the oldest are dropped unread; the click
    // comes last and survives.
    for (int i = 0; i < 3000; ++i) f.t.w().play_animation(f.counter, "Pulse");
    f.t.w().play_sound(f.sound, "click");
    f.played.collect(f.t.w());

    EXPECT_TRUE(f.check("Canvas/Sound", "click").passed);
    // No "error" was seen, yet the check fails, since one may have been among the dropped events.
    const Check none = f.check("Canvas/Sound", "error", false);
    EXPECT_FALSE(none.passed);
    EXPECT_NE(none.found.find("events of this run were dropped before they were read"), std::string::npos)
        << none.found;
    // Nor can a count be, unless what was read is already more than it.
    const Check once = f.played.check_count(f.t.w(), "Canvas/Sound", "click", 1);
    EXPECT_FALSE(once.passed);
    EXPECT_NE(once.found.find("dropped before they were read"), std::string::npos) << once.found;
    EXPECT_FALSE(f.played.check_count(f.t.w(), "Canvas/Counter", "Pulse", 1).passed);
}

TEST(PlayedMedia, AMistypedPathFailsEitherWayAndResetStartsANewRun) {
    Fixture f;
    f.t.w().play_sound(f.sound, "click");
    f.played.collect(f.t.w());
    // Without the path check, a typo would pass the "not played" form unnoticed.
    for (bool yes : {true, false}) {
        const Check c = f.check("Canvas/Sond", "click", yes);
        EXPECT_FALSE(c.passed);
        EXPECT_NE(c.found.find("no object at Canvas/Sond: Canvas holds Counter, Sound"), std::string::npos) << c.found;
    }
    // Played on an object destroyed since: still found by the path it had.
    f.t.w().destroy(f.sound);
    f.t.frames(1);
    EXPECT_TRUE(f.check("Canvas/Sound", "click").passed);

    f.played.reset();
    f.t.reopen();
    // The reopened world needs the same path again: a missing object would fail the last check,
    // which must pass because reset forgot the click. The fixture's own references belong to the
    // old world.
    engine::GameObject& canvas = f.t.w().create("Canvas");
    f.t.w().create("Sound", &canvas);
    f.played.collect(f.t.w());
    EXPECT_TRUE(f.check("Canvas/Sound", "click", false).passed);
}
