#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/screen_shape.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Records the hooks it receives into a shared journal.
struct Recorder : Component {
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void note(const std::string& what) { journal->push_back(id + ":" + what); }
    void on_create() override { note("create"); }
    void on_start() override { note("start"); }
    void on_frame() override { note("frame"); }
    void on_tap() override { note("tap"); }
    void on_pause(bool p) override { note(p ? "pause" : "resume"); }
    void on_quit() override { note("quit"); }
};

}  // namespace

TEST(World, EveryCreationHookOfALoadRunsBeforeAnyStartHook) {
    TestWorld t;
    std::vector<std::string> journal;
    t.w().register_scene("S", [&](World& w) {
        for (const char* id : {"a", "b"}) {
            auto& r = w.create(id).add<Recorder>();
            r.journal = &journal;
            r.id = id;
        }
    });
    t.w().load_scene("S");
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "b:create", "a:start", "b:start", "a:frame", "b:frame"}));
}

TEST(World, HiddenObjectIsCreatedWhenFirstShownAndStartsBeforeItsFirstFrame) {
    TestWorld t;
    std::vector<std::string> journal;
    auto& o = t.w().create("late");
    o.hide();
    auto& r = o.add<Recorder>();
    r.journal = &journal;
    r.id = "x";
    t.frames(2);
    EXPECT_TRUE(journal.empty());
    o.show();
    EXPECT_EQ(journal, (std::vector<std::string>{"x:create"}));
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"x:create", "x:start", "x:frame"}));
}

TEST(World, FindSeesShownObjectsOnlyAndDestroyWaitsForTheEndOfTheFrame) {
    TestWorld t;
    auto& parent = t.w().create("Parent");
    auto& cam = t.w().create("Main Camera", &parent);
    cam.set_tag("T");
    t.w().create("Other").set_tag("T");
    EXPECT_EQ(t.w().find("Main Camera"), &cam);
    EXPECT_EQ(t.w().count_with_tag("T"), 2);
    parent.hide();
    EXPECT_EQ(t.w().find("Main Camera"), nullptr);
    EXPECT_EQ(t.w().find_path("Parent/Main Camera"), &cam);
    EXPECT_EQ(t.w().count_with_tag("T"), 1);
    parent.show();
    t.w().destroy(parent);
    EXPECT_EQ(t.w().find("Main Camera"), &cam);  // still there until the frame ends
    t.frames(1);
    EXPECT_EQ(t.w().find("Main Camera"), nullptr);
    EXPECT_EQ(t.w().find_path("Parent"), nullptr);
}

TEST(World, SceneLoadReplacesObjectsButKeepsThoseMarkedToSurvive) {
    TestWorld t;
    t.w().register_scene("Menu", [](World& w) {
        w.create("Holder");
        w.create("Panel");
    });
    t.w().register_scene("Game", [](World& w) { w.create("Field"); });
    t.w().load_scene("Menu");
    t.frames(1);
    t.w().keep_across_loads(*t.w().find("Holder"));
    t.w().load_scene("Game");
    t.frames(1);
    EXPECT_EQ(t.w().scene_name(), "Game");
    EXPECT_NE(t.w().find("Holder"), nullptr);
    EXPECT_EQ(t.w().find("Panel"), nullptr);
    EXPECT_NE(t.w().find("Field"), nullptr);
}

TEST(World, InstantiateBuildsACopyUnderTheContainerWithItsCreationHooksRun) {
    TestWorld t;
    std::vector<std::string> journal;
    auto& templ = t.w().create("Entry");
    templ.hide();
    t.w().set_template(templ, [&](GameObject& copy) {
        t.w().create("Label", &copy);
        auto& r = copy.add<Recorder>();
        r.journal = &journal;
        r.id = "copy";
    });
    auto& list = t.w().create("List");
    t.frames(1);
    GameObject& a = t.w().instantiate(templ, list);
    EXPECT_EQ(journal, (std::vector<std::string>{"copy:create"}));
    EXPECT_EQ(list.children().back(), &a);
    EXPECT_NE(a.child("Label"), nullptr);
    EXPECT_TRUE(a.active_in_hierarchy());
}

TEST(World, LifecycleNotificationsReachActiveComponentsOnly) {
    TestWorld t;
    std::vector<std::string> journal;
    for (const char* id : {"shown", "hidden"}) {
        auto& r = t.w().create(id).add<Recorder>();
        r.journal = &journal;
        r.id = id;
    }
    t.frames(1);
    t.w().find("hidden")->hide();
    journal.clear();
    t.w().pause(true);
    t.w().pause(false);
    t.w().quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"shown:pause", "shown:resume", "shown:quit"}));
}

namespace {

// Notes every pause and resume with the UTC time the clock showed it, in seconds from the start.
struct ClockWatcher : Component {
    Ticks origin = 0;
    std::vector<std::string> seen;
    void on_pause(bool p) override {
        const Ticks at = world().clock().utc_now() - origin;
        seen.push_back(std::string(p ? "pause@" : "resume@") + std::to_string(at / kTicksPerMillisecond) + "ms");
    }
};

struct JumpScene {
    TestWorld t;
    ClockWatcher* watcher = nullptr;
    JumpScene() {
        watcher = &t.w().create("Watcher").add<ClockWatcher>();
        watcher->origin = t.clock.utc_now();
        t.frames(1, 0.5);  // at 500 ms
    }
    // One frame of 0.5 s after the clock moved `extra` seconds more than the frame.
    void frame_after_jump(double extra) {
        t.away(extra);
        t.frames(1, 0.5);
    }
};

}  // namespace

// A suspend stops the frame clock but not the UTC clock; a clock set by hand moves only UTC.
TEST(World, AClockJumpIsReplayedAsAPauseAtTheLastFrameAndAResumeWhereThisFrameBegins) {
    struct Case {
        double extra;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {3600, {"pause@500ms", "resume@3600500ms"}},  // a night: resumed at 1000 - 500 ms + 3600 s
        {-30, {"pause@500ms", "resume@-29500ms"}},    // set back
        {2.5, {"pause@500ms", "resume@3000ms"}},
        {2.0, {}},   // within two seconds: frame times and the clock just drift
        {-2.0, {}},
        {0.3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        JumpScene s;
        s.frame_after_jump(c.extra);
        EXPECT_EQ(s.watcher->seen, c.seen);
        EXPECT_EQ(s.t.clock.utc_now(), s.t.w().clock().utc_now()) << "the clock is let go after the replay";
        s.watcher->seen.clear();
        s.t.frames(3, 0.5);
        EXPECT_TRUE(s.watcher->seen.empty()) << "one replay per jump";
    }
}

TEST(World, TimeSpentInARealPauseIsNoJump) {
    JumpScene s;
    s.t.w().pause(true);
    s.frame_after_jump(100);  // frames may run in the background while paused
    s.t.away(600);            // and none while the window is away
    s.t.w().pause(false);
    s.t.frames(2, 0.5);
    EXPECT_EQ(s.watcher->seen, (std::vector<std::string>{"pause@500ms", "resume@701000ms"}));
}

TEST(World, TheFirstFrameHasNothingToCompareWith) {
    TestWorld t;
    auto& watcher = t.w().create("Watcher").add<ClockWatcher>();
    t.away(1e6);
    t.w().frame(0.5);
    // A broken step is a jump, not a crash.
    for (double dt : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::infinity()}) {
        t.w().frame(dt);
    }
    EXPECT_EQ(watcher.seen.size(), 6u);
}

// The frame step keeps a list of the components it calls; what changes between frames (a
// component added, disabled, an object hidden by an earlier step, destroyed) must reach it.
TEST(World, FrameStepsFollowTheObjectsAsTheyChange) {
    TestWorld t;
    std::vector<std::string> journal;
    auto add = [&](GameObject& o, const char* id) -> Recorder& {
        auto& r = o.add<Recorder>();
        r.journal = &journal;
        r.id = id;
        return r;
    };
    struct Hider : Component {
        GameObject* target = nullptr;
        void on_frame() override {
            if (target != nullptr) target->hide();
        }
    };
    GameObject& a = t.w().create("a");
    GameObject& b = t.w().create("b");
    add(a, "a");
    Recorder& b1 = add(b, "b1");
    a.add<Component>();  // no step of its own
    t.frames(1);
    journal.clear();

    add(a, "a2");  // starts next frame, stepped in the object's order
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a2:create", "a2:start", "a:frame", "a2:frame", "b1:frame"}));

    journal.clear();
    b1.set_enabled(false);
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:frame", "a2:frame"}));

    journal.clear();
    b1.set_enabled(true);
    a.add<Hider>().target = &b;  // hides b during the step, before b's turn
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:frame", "a2:frame"}));

    journal.clear();
    b.show();
    t.w().destroy(a);
    t.frames(1);  // a is erased at the end of this frame, and b hidden again by a's Hider
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:frame", "a2:frame"}));
    b.show();
    journal.clear();
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b1:frame"}));
}

// Assigning a component resets its settings; it stays on its object with its hooks run.
TEST(World, AnAssignedComponentKeepsItsObjectAndGoesOnStepping) {
    TestWorld t;
    std::vector<std::string> journal;
    GameObject& o = t.w().create("o");
    auto& r = o.add<Recorder>();
    r.journal = &journal;
    r.id = "r";
    t.frames(1);
    Recorder fresh;
    fresh.journal = &journal;
    fresh.id = "r";
    r = fresh;
    EXPECT_EQ(&r.game_object(), &o);
    journal.clear();
    t.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:frame"}));
}

TEST(ScreenShape, TheScreensShapeAtAScaleFromItsPhysicalSize) {
    struct Case {
        float w, h, text_size;
        engine::Vec2 logical;
        float css_per_unit;
    };
    const Case cases[] = {
        {1280, 720, 1, {1280, 720}, 1},           // a desktop window: a unit a pixel
        {1920, 1080, 1, {1920, 1080}, 1},         // a larger one shows more, not larger
        {844, 390, 1, {1168.62f, 540}, 0.722222f},  // a phone: 540 units high
        {390, 844, 1, {540, 1168.62f}, 0.722222f},  // held upright
        {844, 334, 1, {1364.55f, 540}, 0.618519f},
        {1280, 720, 1.5f, {853.333f, 480}, 1.5f},  // the player's 150%
        {844, 390, 1.25f, {934.9f, 432}, 0.902778f},
        {1280, 720, 0.5f, {1280, 720}, 1},        // never below 100%
        {0, 720, 1, {1280, 720}, 1},              // no screen yet: the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.text_size));
        const engine::ScreenShape s = engine::shape_for(c.w, c.h, c.text_size);
        EXPECT_NEAR(s.logical.x, c.logical.x, 0.01);
        EXPECT_NEAR(s.logical.y, c.logical.y, 0.01);
        EXPECT_NEAR(s.css_per_unit, c.css_per_unit, 1e-5);
    }
    // Applied: the world's screen and its fingertip, again at a new text size.
    testing_support::TestWorld t;
    engine::apply_shape(t.w(), 844, 390);
    EXPECT_NEAR(t.w().min_hit_size(), 44 / 0.722222f, 0.01);
    engine::set_text_size(t.w(), 1.5f);
    EXPECT_NEAR(t.w().screen_size().y, 360, 0.01);
    EXPECT_NEAR(t.w().min_hit_size(), 44 / (0.722222f * 1.5f), 0.01);
}
