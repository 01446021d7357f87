#include "game/shell/camera_focus.h"

#include <gtest/gtest.h>

#include "game/saved/keys.h"
#include "support/test_world.h"

using namespace engine;
using game::CameraPostionSaver;
using game::ClickedBuildingCameraFoucs;
using game::InputBlocker;
using testing_support::TestWorld;

namespace {

// Stands in for a barracks' tap handler: the glide belongs to it.
struct GlideOwner : Component {};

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
    s.camera.set_position({1, 1, 1});
    s.t.frames(1, 0.25);
    EXPECT_EQ(s.camera.position(), (Vec3{1, 1, 1})) << "the glide is over";
}

TEST(CameraGlide, ZeroOrNegativeDurationJumpsInTheFirstStep) {
    for (float duration : {0.0f, -1.0f}) {
        GlideScene s;
        s.focus.transitionDuration = duration;
        s.owner.start_sequence(s.focus.SmoothFocus());
        EXPECT_EQ(s.camera.position(), (Vec3{10, 7, -10})) << "duration " << duration;
    }
}

TEST(CameraGlide, TheLastOfSeveralGlidesDecides) {
    GlideScene s;
    s.owner.start_sequence(s.focus.SmoothFocus());
    s.t.frames(2, 0.25);
    s.owner.start_sequence(s.focus.SmoothFocusShirotso());
    s.t.frames(8, 0.25);
    EXPECT_EQ(s.camera.position(), (Vec3{-20, 2, -10}));
}

TEST(CameraGlide, EndsWhereItIsWhenTheBarracksIsHidden) {
    GlideScene s;
    s.owner.start_sequence(s.focus.SmoothFocus());
    s.t.frames(2, 0.25);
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

TEST(CameraPosition, QuitWithNoShownMainCameraKeepsTheLastSave) {
    SavedCamera s;
    s.build();
    s.t.w().quit();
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
