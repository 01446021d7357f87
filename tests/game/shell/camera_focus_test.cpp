/*
 * Steps a TestWorld by hand with fixed frame lengths to check camera glides, the saved camera
 * position and zoom, and the blocking of camera input. A glide is a sequence started on a
 * component of another object, so it goes on only while that object is shown. The save tests build
 * a scene, end it with or without a quit, reopen the same store and build again, so a position
 * that differs from the built one must come from the store. Stored values have to be in place
 * before the first frame, in which the saver restores them.
 */
#include "game/shell/camera_focus.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/rules/keys.h"
#include "support/test_world.h"

using namespace engine;
using game::CameraPostionSaver;
using game::ClickedBuildingCameraFoucs;
using game::InputBlocker;
using testing_support::TestWorld;

namespace {

// Stands in for a barracks' tap handler: the glide belongs to it.
struct GlideOwner : Component {};

// The world comes first among the members because the references below are taken from it as they
// are initialised in order. A third marker is left unset, which the missing marker test relies on.
struct GlideScene {
    TestWorld t;
    GameObject& camera = t.w().create("Main Camera");
    ClickedBuildingCameraFoucs& focus = camera.add<ClickedBuildingCameraFoucs>();
    GameObject& marker = t.w().create("TenkaidoMarker");
    GameObject& marker2 = t.w().create("ShirotsoMarker");
    GameObject& barracks = t.w().create("Tenkaido");
    GlideOwner& owner = barracks.add<GlideOwner>();

    GlideScene() {
        focus.emptyFocusTarget = &marker;
        focus.emptyFocusTargetShirotso = &marker2;
        marker.set_position({10, 5, 0});
        marker2.set_position({-20, 0, 0});
        t.frames(1, 0.25);  // the frame of the tap: its elapsed seconds are the glide's first step
    }
};

void ExpectAt(const GameObject& o, Vec3 p) {
    EXPECT_FLOAT_EQ(o.position().x, p.x);
    EXPECT_FLOAT_EQ(o.position().y, p.y);
    EXPECT_FLOAT_EQ(o.position().z, p.z);
}

}  // namespace

// The target is the marker plus (0, 2, -10), so (10, 5, 0) gives the end (10, 7, -10). Two frames
// of 0.25 s make half of the one second: (5, 3.5, -5).
TEST(CameraGlide, DefaultsReachMarkerPlusOffsetInOneSecondAtConstantSpeed) {
    GlideScene s;
    s.owner.start_sequence(s.focus.SmoothFocus());
    ExpectAt(s.camera, {0, 0, 0});
    s.t.frames(2, 0.25);
    ExpectAt(s.camera, {5, 3.5f, -5});
    s.marker.set_position({0, 0, 0});  // read once, at the start
    s.t.frames(1, 0.25);
    ExpectAt(s.camera, {7.5f, 5.25f, -7.5f});
    s.t.frames(1, 0.25);
    EXPECT_EQ(s.camera.position(), (Vec3{10, 7, -10})) << "the end is reached exactly";
    // Moved by hand so that a glide still running would be seen pulling the camera back.
    s.camera.set_position({1, 1, 1});
    s.t.frames(1, 0.25);
    EXPECT_EQ(s.camera.position(), (Vec3{1, 1, 1})) << "the glide is over";
}

TEST(CameraGlide, ZeroOrNegativeDurationJumpsInTheFirstStep) {
    for (float duration : {0.0f, -1.0f}) {
        GlideScene s;
        s.focus.transitionDuration = duration;
        s.owner.start_sequence(s.focus.SmoothFocus());
        // No frame has run since the start, so the jump has to happen inside start_sequence
        // itself.
        EXPECT_EQ(s.camera.position(), (Vec3{10, 7, -10})) << "duration " << duration;
    }
}

TEST(CameraGlide, TheLastOfSeveralGlidesDecides) {
    GlideScene s;
    s.owner.start_sequence(s.focus.SmoothFocus());
    s.t.frames(2, 0.25);
    // The first glide has half a second to go here. Two more seconds outlast both, and the end is
    // the second marker's (-20, 0, 0) plus the same offset.
    s.owner.start_sequence(s.focus.SmoothFocusShirotso());
    s.t.frames(8, 0.25);
    EXPECT_EQ(s.camera.position(), (Vec3{-20, 2, -10}));
}

TEST(CameraGlide, EndsWhereItIsWhenTheBarracksIsHidden) {
    GlideScene s;
    s.owner.start_sequence(s.focus.SmoothFocus());
    s.t.frames(2, 0.25);
    // Hiding the owner of the sequence ends it for good: the camera stays halfway, though the four
    // frames after the show would have been enough to finish.
    s.barracks.hide();
    s.t.frames(1, 0.25);
    s.barracks.show();
    s.t.frames(4, 0.25);
    ExpectAt(s.camera, {5, 3.5f, -5});
}

TEST(CameraGlide, MissingMarkerIsReportedAndTheCameraStays) {
    GlideScene s;
    s.camera.set_position({1, 2, 3});
    s.owner.start_sequence(s.focus.SmoothFocusMisaki());
    s.t.frames(5, 0.25);
    EXPECT_EQ(s.camera.position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(s.t.log.entries().back().level, LogLevel::error);
}

namespace {

struct SavedCamera {
    TestWorld t;
    GameObject* camera = nullptr;
    void build() {
        camera = &t.w().create("Main Camera");
        camera->set_position({3, 4, -10});
        t.w().create("CameraSaver").add<CameraPostionSaver>();
        t.frames(1);
    }
    // Does not quit first, so whatever was not stored is lost as in a kill; a test that wants a
    // save calls quit itself. The camera pointer is set anew.
    void restart() {
        t.reopen();
        build();
    }
};

}  // namespace

TEST(CameraPosition, StoredAtQuitOnlyAndRestoredAtTheNextStart) {
    SavedCamera s;
    s.build();
    EXPECT_EQ(s.camera->position(), (Vec3{3, 4, -10})) << "first start: the scene's position";

    s.camera->set_position({7, 8, -12});
    const int flushes = s.t.store.save_count();
    s.t.w().quit();
    EXPECT_EQ(s.t.store.save_count(), flushes + 1);
    s.restart();
    EXPECT_EQ(s.camera->position(), (Vec3{7, 8, -12}));

    s.camera->set_position({-1, -1, -1});
    s.t.w().pause(true);  // then killed: a pause stores nothing
    s.restart();
    EXPECT_EQ(s.camera->position(), (Vec3{7, 8, -12}));
}

TEST(CameraPosition, AbsentAxisKeepsTheSceneCoordinate) {
    SavedCamera s;
    s.t.store.set_float(game::keys::kCamPosX, 9);
    s.build();
    EXPECT_EQ(s.camera->position(), (Vec3{9, 4, -10}));
}

TEST(CameraPosition, ASavedPositionOutsideTheWorldFallsBackToTheStartAsAWhole) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        Vec3 saved;
        bool kept;
    };
    // The drag bounds below are the world: x in [-15, 15], y in [-10, 10].
    const Case cases[] = {
        {{15, -10, -12}, true},   {{-15, 10, -10}, true},  {{15.01f, 0, -10}, false},
        {{-15.01f, 0, -10}, false}, {{0, -10.01f, -10}, false}, {{0, 10.01f, -10}, false},
        {{1e30f, 0, -10}, false}, {{0, 0, kNaN}, false},
        {{0, kInf, -10}, false},  {{-kInf, 0, -10}, false}, {{0, 0, kInf}, false},
    };
    for (const Case& c : cases) {
        SavedCamera s;
        s.t.store.set_float(game::keys::kCamPosX, c.saved.x);
        s.t.store.set_float(game::keys::kCamPosY, c.saved.y);
        s.t.store.set_float(game::keys::kCamPosZ, c.saved.z);
        // Built by hand instead of with build(), since the drag bounds must be on the camera
        // before the frame that restores the position.
        s.camera = &s.t.w().create("Main Camera");
        s.camera->set_position({3, 4, -10});
        auto& controller = s.camera->add<TouchCameraController>();
        controller.bounds_min = {-15, -10};
        controller.bounds_max = {15, 10};
        s.t.w().create("CameraSaver").add<CameraPostionSaver>();
        s.t.frames(1);
        // One bad axis refuses all three: (0, 0, NaN) ends at (3, 4, -10), not at (0, 0, -10). The
        // bounds include their edges, so 15 is kept and 15.01 is not; z has no bounds but must be
        // finite.
        const Vec3 expected = c.kept ? c.saved : Vec3{3, 4, -10};
        EXPECT_EQ(s.camera->position(), expected) << c.saved.x << ", " << c.saved.y << ", " << c.saved.z;
        // Reading back x works for all the cases because the NaN sits in z; a NaN here would fail,
        // as it never equals itself.
        EXPECT_EQ(s.t.store.get_float(game::keys::kCamPosX), c.saved.x) << "the save is left as it is";
    }
}

TEST(CameraPosition, WithoutDragBoundsOnlyANonFiniteAxisIsRefused) {
    SavedCamera s;
    s.t.store.set_float(game::keys::kCamPosX, 500);
    s.t.store.set_float(game::keys::kCamPosY, std::numeric_limits<float>::quiet_NaN());
    s.build();
    EXPECT_EQ(s.camera->position(), (Vec3{3, 4, -10}));
    s.t.store.set_float(game::keys::kCamPosY, 600);
    s.restart();
    EXPECT_EQ(s.camera->position(), (Vec3{500, 600, -10}));
}

TEST(CameraPosition, QuitWithNoShownMainCameraKeepsTheLastSave) {
    SavedCamera s;
    s.build();
    s.t.w().quit();
    // The first quit stored (3, 4, -10). Had the second one stored the hidden camera, the restart
    // would find (50, 50, 50).
    s.camera->set_position({50, 50, 50});
    s.camera->hide();
    s.t.w().quit();
    s.restart();
    EXPECT_EQ(s.camera->position(), (Vec3{3, 4, -10}));
}

TEST(InputBlocker, HoldsBothControllersOffWhileShownAndNeverTurnsThemOn) {
    TestWorld t;
    auto& cam1 = t.w().create("Main Camera").add<TouchCameraController>();
    auto& cam2 = t.w().create("Main Camera Map").add<TouchCameraController>();
    auto& blockerObject = t.w().create("InputBlocker");
    auto& blocker = blockerObject.add<InputBlocker>();
    blocker.cameraController = &cam1;
    blocker.cameraController2 = &cam2;
    t.frames(1);
    EXPECT_FALSE(cam1.enabled());
    EXPECT_FALSE(cam2.enabled());
    // Switched on between frames to tell a blocker that writes each frame from one that writes
    // once at its start.
    cam1.set_enabled(true);
    t.frames(1);
    EXPECT_FALSE(cam1.enabled()) << "every frame";
    blockerObject.hide();
    t.frames(1);
    EXPECT_FALSE(cam1.enabled()) << "hiding the blocker alone brings nothing back";
    cam1.set_enabled(true);
    t.frames(1);
    EXPECT_TRUE(cam1.enabled());
}

namespace {

// The empire camera as the game builds it: a view that stays over a 40x20 meadow, zoomed
// between 8 and 20, a home that shows at least 30 across.
struct ZoomedCamera {
    TestWorld t;
    GameObject* camera = nullptr;
    Camera* cam = nullptr;
    void build() {
        camera = &t.w().create("Main Camera");
        camera->set_position({0, 0, -10});
        cam = &camera->add<Camera>();
        auto& ctl = camera->add<TouchCameraController>();
        ctl.bounds_min = {-20, -10};
        ctl.bounds_max = {20, 10};
        ctl.view_min = {-20, -10};
        ctl.view_max = {20, 10};
        ctl.min_view_height = 8;
        ctl.max_view_height = 20;
        auto& home = camera->add<game::CameraHome>();
        home.home_view_height = 12;
        home.home_width = 30;
        camera->add<CameraPostionSaver>();
        t.frames(1);
    }
};

}  // namespace

// The zoom has to be back before the view limits act on the position. At height 8 and y = 5 the
// upper edge is at 9, within 10; at the home's 12 it would be at 11, and the camera would be
// pushed down.
TEST(CameraZoom, ComesBackWithThePositionItWasSavedWith) {
    ZoomedCamera s;
    s.build();
    // Zoomed in on the right edge: a place the start's wider view could not stand at.
    s.cam->view_height = 8;
    s.camera->set_position({12, 5, -10});
    s.t.frames(1);
    ASSERT_EQ(s.camera->position(), (Vec3{12, 5, -10}));
    s.t.w().quit();
    s.t.reopen();
    s.build();
    EXPECT_FLOAT_EQ(s.cam->view_height, 8);
    EXPECT_EQ(s.camera->position(), (Vec3{12, 5, -10}));
    EXPECT_FLOAT_EQ(s.t.store.get_float(game::keys::kCamViewHeight), 8);
}

// The home height is the larger of 12 and the height that shows 30 across, held to the widest zoom
// of 20. For 1280x720 that is 30 * 720 / 1280 = 16.875; for 2000x720 the 10.8 gives way to 12. A
// stored 500 is clamped to 20, while NaN and -3 count as no stored zoom at all.
TEST(CameraZoom, AFirstStartOrADamagedZoomTakesTheHomeZoomForTheScreen) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 screen;
        float saved;  // 0: none
        float expected;
    };
    const Case cases[] = {
        {{1280, 720}, 0, 16.875f},  // 30 across on 16:9
        {{2000, 720}, 0, 12},       // wide enough: the home's own
        {{1000, 1000}, 0, 20},      // 30 high would pass the widest zoom
        {{1280, 720}, kNaN, 16.875f},
        {{1280, 720}, -3, 16.875f},
        {{1280, 720}, 500, 20},     // kept within the zoom limits
        {{1280, 720}, 9, 9},
    };
    for (const Case& c : cases) {
        ZoomedCamera s;
        s.t.w().set_screen_size(c.screen);
        if (c.saved != 0) s.t.store.set_float(game::keys::kCamViewHeight, c.saved);
        s.build();
        EXPECT_FLOAT_EQ(s.cam->view_height, c.expected) << c.screen.x << "x" << c.screen.y << ", saved " << c.saved;
    }
}
