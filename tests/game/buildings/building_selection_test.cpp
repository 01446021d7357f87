/*
 * Checks what a tap does on a barracks, its upgrade and troops buttons, the ground around it and
 * the wheat building. A scene struct wires the real components to plain objects, and the tests
 * either send pointer input through the world or call on_tap directly, then look at visibility,
 * menus, sounds and the camera. One barracks component serves three roles chosen by flags, and its
 * handler runs them in order, stopping at a drag, a finger on a screen control or a missing
 * reference. Steps done before a missing reference are not undone. The typed tests repeat the
 * member-specific parts for the four barracks.
 */
#include "game/buildings/building_selection.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "support/test_world.h"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// Counts the sound events recorded with this clip name; other kinds of media event with the same
// name are left out.
int Sounds(const World& w, std::string_view clip) {
    int n = 0;
    for (const auto& m : w.media()) n += m.kind == MediaEvent::Kind::sound && m.name == clip ? 1 : 0;
    return n;
}

// N plain objects, named prefix1..prefixN: one for each other barracks, whatever their count.
template <std::size_t N>
std::array<GameObject*, N> objects(TestWorld& t, const std::string& prefix) {
    std::array<GameObject*, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = &t.w().create(prefix + std::to_string(i + 1));
    return out;
}

// The barracks stands at the world origin in front of the camera, so the centre of the screen hits
// it. The left point, x = 100, falls inside the scenes' 300 wide screen button, which starts at
// the left edge.
constexpr Vec2 kScreenCentre{640, 360};
constexpr Vec2 kScreenLeft{100, 360};

// One barracks at the world origin under a camera looking at it, its two action buttons, the
// ground catcher, the two menus, the input blocker and a screen button on the left of the screen.
template <class Building, class Manager>
struct BarracksScene {
    // The world comes first because the members below are references into it and are initialised
    // in the order of declaration. For the same reason a parent precedes its children, and an
    // object precedes the components added to it.
    TestWorld t;
    GameObject& cameraObject = t.w().create("Main Camera");
    TouchCameraController& controller = cameraObject.add<TouchCameraController>();
    ClickedBuildingCameraFoucs& focus = cameraObject.add<ClickedBuildingCameraFoucs>();
    GameObject& marker = t.w().create("Marker");
    GameObject& barracks = t.w().create("Barracks");
    GameObject& buttons = t.w().create("BarracksButtons");
    GameObject& upgradeButton = t.w().create("Upgrade", &buttons);
    GameObject& troopsButton = t.w().create("Troops", &buttons);
    GameObject& ground = t.w().create("Ground");
    GameObject& canvas = t.w().create("Canvas");
    GameObject& upgradeMenu = t.w().create("UpgradeMenu", &canvas);
    GameObject& trainingMenu = t.w().create("TrainingMenu", &canvas);
    GameObject& blocker = t.w().create("InputBlocker", &canvas);
    GameObject& screenButton = t.w().create("ScreenButton", &canvas);
    GameObject& sounds = t.w().create("Sounds");
    GameObject& openingSFX = t.w().create("OpeningSFX", &sounds);
    GameObject& menuClick = t.w().create("MenuClick", &sounds);
    // The other barracks' buttons, which a selection hides.
    std::array<GameObject*, kTroopTypeCount - 1> hidden = objects<kTroopTypeCount - 1>(t, "OtherBarracks");
    Manager& manager = trainingMenu.add<Manager>();
    Building& onBuilding = barracks.add<Building>();
    Building& onUpgrade = upgradeButton.add<Building>();
    Building& onTroops = troopsButton.add<Building>();
    EnviromentCollider& catcher = ground.add<EnviromentCollider>();

    BarracksScene() {
        cameraObject.set_position({0, 0, -10});
        cameraObject.add<Camera>();
        marker.set_position({10, 5, 0});
        // All focus targets share one marker, so the glide ends at the same place whichever
        // barracks type the scene is built for. The typed test replaces them to tell the types
        // apart.
        for (GameObject*& f : focus.focusTargets) f = &marker;
        barracks.add<Collider>().size = {2, 2};
        ground.add<Collider>() = Collider{};
        // The ground is far larger than the 2 by 2 barracks and overlaps it, so a tap well away
        // from the centre still lands on the ground.
        ground.get<Collider>()->size = {100, 100};
        ground.get<Collider>()->layer = -1;
        canvas.add<Canvas>();
        // A menu is closed through its panel group rather than by hiding its object, so the tests
        // ask the group whether it is open.
        upgradeMenu.add<PanelGroup>().close();
        trainingMenu.add<PanelGroup>().close();
        auto& box = screenButton.add<RectBox>();
        // Anchor and pivot both sit at the middle of the left edge, so the box covers x from 0 to
        // 300 over the full 720 of height and leaves the centre of the screen free.
        box.anchor = {0, 0.5f};
        box.pivot = {0, 0.5f};
        box.size = {300, 720};
        screenButton.add<Image>();
        screenButton.add<Button>();
        openingSFX.add<AudioSource>().clip = "opening";
        menuClick.add<AudioSource>().clip = "click";
        for (Building* b : {&onBuilding, &onUpgrade, &onTroops}) wire(*b);
        // The three components are of the same class and wired alike; just these flags make one
        // select, one open the upgrade menu and one open the training menu.
        onBuilding.BuildingClick = true;
        onUpgrade.Upgrade = true;
        onTroops.Troops = true;
        const auto others = objects<kTroopTypeCount>(t, "OtherButtons");
        // Slot 0 holds this scene's own buttons and the rest are stand-alone objects, so the
        // catcher has an object in every slot to hide.
        for (std::size_t i = 0; i < kTroopTypeCount; ++i) catcher.buildingButtons[i] = i == 0 ? &buttons : others[i];
        // Buttons, ground and blocker start hidden, so finding one of them visible later proves
        // that a handler showed it.
        buttons.hide();
        ground.hide();
        blocker.hide();
        t.frames(1, 0.25);
    }
    // Each role gets the full set of references, which lets a test switch on a second role for one
    // component without wiring it again.
    void wire(Building& b) {
        b.Tenkaido_barracks_menu = &trainingMenu;
        b.inputBlocker = &blocker;
        b.envieromentCollider = &ground;
        b.Tenkaido_upgrade_menu = &upgradeMenu;
        b.menuButton = &menuClick;
        b.openingSFX = &openingSFX;
        b.cameraControlling = &cameraObject;
        b.BuildingButtonsHolder = &buttons;
        b.otherButtons = hidden;
        b.cameraFoucs = &focus;
    }
    bool trainingOpen() const { return trainingMenu.template get<PanelGroup>()->is_open(); }
    bool selected() const { return buttons.active_self() && ground.active_self(); }
    // The first hidden object stands for the whole set. The media list must be empty too, so this
    // can hold only while the world has recorded no sound or other media event.
    bool nothingHappened() {
        return !buttons.active_self() && !ground.active_self() && t.w().media().empty() &&
               !upgradeMenu.get<PanelGroup>()->is_open() && !trainingMenu.get<PanelGroup>()->is_open() &&
               hidden[0]->active_self();
    }
    // A finger held on the screen control while a handler runs.
    void holdFingerOnScreenControl() {
        // The frame after the press lets the input take in the finger before a handler asks about
        // it.
        t.w().input().pointer_down(1, kScreenLeft, true);
        t.frames(1);
    }
};

using TenkaidoScene = BarracksScene<Tenkaido_Building, Tenkaido_Manager>;

}  // namespace

TEST(BarracksSelection, TapSelectsShowsButtonsAndGroundAndGlides) {
    TenkaidoScene s;
    s.t.tap_at(kScreenCentre);  // a mouse click: no touch, no screen-element test
    EXPECT_TRUE(s.selected());
    EXPECT_EQ(Sounds(s.t.w(), "opening"), 1);
    for (auto* o : s.hidden) EXPECT_FALSE(o->active_self());
    s.t.frames(8, 0.25);
    // Eight frames of 0.25 s give the glide two seconds. From the marker at (10, 5, 0) the camera
    // takes x and y, adds 2 to y and keeps its own z of -10.
    EXPECT_EQ(s.cameraObject.position(), (Vec3{10, 7, -10}));
}

// The glide is driven from the barracks, not the camera: hiding the barracks half a second in
// leaves the camera where it was, even after two more seconds.
TEST(BarracksSelection, TheGlideBelongsToTheBarracksObject) {
    TenkaidoScene s;
    s.onBuilding.on_tap();
    s.t.frames(2, 0.25);
    const Vec3 there = s.cameraObject.position();
    s.barracks.hide();
    s.t.frames(8, 0.25);
    EXPECT_EQ(s.cameraObject.position(), there);
}

TEST(BarracksSelection, ATapThatEndsADragDoesNothingInAnyRole) {
    TenkaidoScene s;
    // Sets the drag state by hand, so the check in each role is tested without pointer movement.
    s.controller.set_dragging(true);
    for (Tenkaido_Building* b : {&s.onBuilding, &s.onUpgrade, &s.onTroops}) b->on_tap();
    EXPECT_TRUE(s.nothingHappened());
    EXPECT_EQ(s.manager.Training, 0);
}

namespace {
// Sits beside the tested component and counts the taps that arrive. Without it, a release that
// missed the object would look the same as a tap that was refused.
struct TapProbe : Component {
    int taps = 0;
    void on_tap() override { ++taps; }
};
}  // namespace

TEST(BarracksSelection, RealDragAcrossTheBarracksSelectsNothing) {
    TenkaidoScene s;
    auto& probe = s.barracks.add<TapProbe>();
    s.controller.set_enabled(false);  // the view stays put, so the release lands on the barracks
    s.t.drag_at({kScreenCentre.x + 200, kScreenCentre.y}, kScreenCentre);
    ASSERT_EQ(probe.taps, 1) << "the release reached the barracks";
    EXPECT_TRUE(s.nothingHappened());
}

TEST(BarracksSelection, FingerOverAScreenControlStopsTheWholeHandler) {
    TenkaidoScene s;
    s.onBuilding.Upgrade = true;  // both roles: the stop covers the later one too
    s.holdFingerOnScreenControl();
    s.onBuilding.on_tap();
    EXPECT_TRUE(s.nothingHappened());

    // The first finger has to be lifted, or it would go on blocking the handler. The second goes
    // down at x = 940, outside the button's 0 to 300, and so shows that a finger blocks only when
    // it is over a screen control.
    s.t.w().input().pointer_up(1, kScreenLeft);
    s.t.frames(1);
    s.t.w().input().pointer_down(1, kScreenCentre + Vec2{300, 0}, true);  // a finger on the world
    s.t.frames(1);
    s.onBuilding.on_tap();
    EXPECT_TRUE(s.upgradeMenu.get<PanelGroup>()->is_open()) << "roles run in order: select, then upgrade";
    EXPECT_FALSE(s.buttons.active_self()) << "the upgrade role hid the buttons the selection showed";
    EXPECT_TRUE(s.ground.active_self());
}

TEST(BarracksSelection, UpgradeButtonOpensItsMenuAndHoldsTheCamera) {
    TenkaidoScene s;
    // Selecting first makes the buttons visible, so that their disappearance below is the work of
    // the upgrade role.
    s.onBuilding.on_tap();
    s.onUpgrade.on_tap();
    EXPECT_TRUE(s.upgradeMenu.get<PanelGroup>()->is_open());
    EXPECT_TRUE(s.upgradeMenu.get<PanelGroup>()->interactable);
    EXPECT_EQ(s.controller.follow_factor, 0);
    EXPECT_EQ(Sounds(s.t.w(), "click"), 1);
    EXPECT_FALSE(s.buttons.active_self());
    EXPECT_TRUE(s.blocker.active_self());
    EXPECT_FALSE(s.trainingMenu.get<PanelGroup>()->is_open());
}

TEST(BarracksSelection, TroopsButtonProposesFiveOnlyToAnIdleBarracks) {
    TenkaidoScene s;
    s.onTroops.on_tap();
    EXPECT_TRUE(s.trainingMenu.get<PanelGroup>()->is_open());
    EXPECT_EQ(s.manager.Training, 5);
    EXPECT_TRUE(s.blocker.active_self());
    EXPECT_EQ(s.controller.follow_factor, 0);
    // Five is proposed only when Training is exactly 0. An amount already there, 40 or even 0.5,
    // survives another opening of the menu.
    s.manager.Training = 40;
    s.onTroops.on_tap();
    EXPECT_EQ(s.manager.Training, 40);
    s.manager.Training = 0.5f;  // not exactly 0: kept
    s.onTroops.on_tap();
    EXPECT_EQ(s.manager.Training, 0.5f);
}

TEST(BarracksSelection, MissingReferenceStopsAtItsStepAndKeepsWhatWasDone) {
    TenkaidoScene s;
    // The sound is played after the buttons and the ground are shown and before the other
    // barracks' buttons are hidden, so removing it splits the handler between those steps.
    s.onBuilding.openingSFX = nullptr;
    s.onBuilding.on_tap();
    EXPECT_TRUE(s.selected()) << "the steps before stay done";
    EXPECT_TRUE(s.hidden[0]->active_self()) << "the steps after do not run";
    EXPECT_EQ(s.t.log.entries().back().level, LogLevel::error);
}

TEST(BarracksSelection, NoEmpireCameraIsReportedAndNothingHappens) {
    TenkaidoScene s;
    // The component still holds its reference to the camera object; the new name alone makes the
    // handlers fail, because they look the camera up by name. They do so before changing anything.
    s.cameraObject.set_name("Renamed Camera");
    s.onBuilding.on_tap();
    s.onTroops.on_tap();
    EXPECT_TRUE(s.nothingHappened());
    EXPECT_EQ(s.t.log.entries().back().level, LogLevel::error);
}

TEST(GroundCatcher, TapHidesEveryButtonSetAndItselfButADragLeavesThem) {
    TenkaidoScene s;
    s.t.tap_at(kScreenCentre);
    ASSERT_TRUE(s.selected());
    // A selection shows only the barracks' own buttons, so the other three sets are shown by hand
    // to make their hiding visible.
    for (auto* other : {s.catcher.ShirotsoBuildingButtons, s.catcher.MisakiBuildingButtons,
                        s.catcher.AzurongBuildingButtons}) {
        other->show();
    }
    auto& probe = s.ground.add<TapProbe>();
    s.controller.set_enabled(false);  // the view stays put, so the release lands on the ground
    s.t.drag_at({kScreenCentre.x + 500, kScreenCentre.y + 200}, {kScreenCentre.x + 300, kScreenCentre.y + 200});
    ASSERT_EQ(probe.taps, 1);
    EXPECT_TRUE(s.selected()) << "a drag that ends on the ground";

    // The same point as the end of the drag, this time as a plain tap, so the drag is the only
    // difference between the two outcomes.
    s.t.tap_at({kScreenCentre.x + 300, kScreenCentre.y + 200});
    EXPECT_FALSE(s.buttons.active_self());
    for (auto* other : {s.catcher.ShirotsoBuildingButtons, s.catcher.MisakiBuildingButtons,
                        s.catcher.AzurongBuildingButtons}) {
        EXPECT_FALSE(other->active_self());
    }
    EXPECT_FALSE(s.ground.active_self());
    // The catcher hid itself along with its collider. The null result also shows that the
    // barracks' collider does not reach this point, so the earlier taps here met the ground alone.
    EXPECT_EQ(s.t.w().input().world_collider_at({kScreenCentre.x + 300, kScreenCentre.y + 200}), nullptr)
        << "a further ground tap reaches nothing";
}

namespace {

// Holds no state of its own: each test body builds its scene, since the scene type depends on the
// parameter, which is one of the Member bundles below.
template <class Building>
struct BarracksSelectionMember : ::testing::Test {};

// Ties a barracks to its manager and to the number of its focus marker, so one test body can work
// out what each type should do.
template <class B, class M, int Marker>
struct Member {
    using Building = B;
    using Manager = M;
    static constexpr int marker = Marker;
};

using Members = ::testing::Types<Member<Tenkaido_Building, Tenkaido_Manager, 0>,
                                 Member<Shirotso_Building, Shirotso_Manager, 1>,
                                 Member<Misaki_Building, Misaki_Manager, 2>,
                                 Member<Azurong_Building, Azurong_Manager, 3>>;
TYPED_TEST_SUITE(BarracksSelectionMember, Members);

}  // namespace

TYPED_TEST(BarracksSelectionMember, GlidesToItsOwnMarkerAndProposesToItsOwnManager) {
    BarracksScene<typename TypeParam::Building, typename TypeParam::Manager> s;
    GameObject* markers[4] = {&s.t.w().create("M0"), &s.t.w().create("M1"), &s.t.w().create("M2"),
                              &s.t.w().create("M3")};
    // The markers stand 10 apart, so the camera's final x tells which one was used: marker 2 gives
    // x = 20, and a barracks that took a neighbour's marker would end 10 off.
    for (int i = 0; i < 4; ++i) markers[i]->set_position({10.0f * i, 0, 0});
    s.focus.emptyFocusTarget = markers[0];
    s.focus.emptyFocusTargetShirotso = markers[1];
    s.focus.emptyFocusTargetMisaki = markers[2];
    s.focus.emptyFocusTargetAzurong = markers[3];
    s.onBuilding.on_tap();
    s.t.frames(8, 0.25);
    EXPECT_EQ(s.cameraObject.position(), (Vec3{10.0f * TypeParam::marker, 2, -10}));
    s.onTroops.on_tap();
    EXPECT_EQ(s.manager.Training, 5);
}

// Puts another type's manager on the training menu: Shirotso's for the Tenkaido barracks,
// Tenkaido's for the other three. The menu opens before the manager is looked up, so it stays
// open, and the wrong manager's Training is left at 0.
TYPED_TEST(BarracksSelectionMember, ReportsAMenuWithoutItsOwnManager) {
    using Other = std::conditional_t<std::is_same_v<typename TypeParam::Manager, Tenkaido_Manager>,
                                     Shirotso_Manager, Tenkaido_Manager>;
    BarracksScene<typename TypeParam::Building, Other> s;
    s.onTroops.on_tap();
    EXPECT_EQ(s.manager.Training, 0);
    EXPECT_EQ(s.t.log.entries().back().level, LogLevel::error);
    EXPECT_TRUE(s.trainingOpen()) << "the steps before stay done";
}

namespace {

// A smaller scene without a camera component or colliders: the tests call on_tap directly, so no
// tap has to be aimed at the building. The world is again declared first, as the references below
// depend on it.
struct WheatScene {
    TestWorld t;
    GameObject& cameraObject = t.w().create("Main Camera");
    TouchCameraController& controller = cameraObject.add<TouchCameraController>();
    GameObject& canvas = t.w().create("Canvas");
    GameObject& menu = t.w().create("WheatUpgradeMenu", &canvas);
    GameObject& blocker = t.w().create("InputBlocker", &canvas);
    GameObject& screenButton = t.w().create("ScreenButton", &canvas);
    GameObject& click = t.w().create("MenuClick");
    // Sized for all troop types, not one fewer as in the barracks scene, because the wheat
    // building has no barracks buttons of its own to leave out.
    std::array<GameObject*, kTroopTypeCount> hidden = objects<kTroopTypeCount>(t, "BarracksButtons");
    OpenWheatBuilding& opener = t.w().create("WheatBuilding").add<OpenWheatBuilding>();

    WheatScene() {
        canvas.add<Canvas>();
        menu.add<PanelGroup>().close();
        auto& box = screenButton.add<RectBox>();
        box.anchor = {0, 0.5f};
        box.pivot = {0, 0.5f};
        box.size = {300, 720};
        screenButton.add<Button>();
        click.add<AudioSource>().clip = "click";
        blocker.hide();
        opener.Wheat_upgrade_menu = &menu;
        opener.cameraControlling = &cameraObject;
        opener.inputBlocker = &blocker;
        opener.menuButton = &click;
        opener.barracksButtons = hidden;
        t.frames(1);
    }
    bool opened() const { return menu.get<PanelGroup>()->is_open(); }
};

}  // namespace

// Each refusal gets a scene of its own, so neither the drag state nor the held finger carries over
// into the last case, where the menu has to open.
TEST(WheatBuildingMenu, OpensUnlessADragOrAFingerOnTheScreen) {
    {
        WheatScene s;
        s.controller.set_dragging(true);
        s.opener.on_tap();
        EXPECT_FALSE(s.opened());
    }
    {
        WheatScene s;
        s.t.w().input().pointer_down(1, kScreenLeft, true);
        s.t.frames(1);
        s.opener.on_tap();
        EXPECT_FALSE(s.opened());
        EXPECT_TRUE(s.t.w().media().empty());
    }
    WheatScene s;
    s.opener.on_tap();
    EXPECT_TRUE(s.opened());
    EXPECT_EQ(s.controller.follow_factor, 0);
    EXPECT_EQ(Sounds(s.t.w(), "click"), 1);
    EXPECT_TRUE(s.blocker.active_self());
    for (auto* o : s.hidden) EXPECT_FALSE(o->active_self());
}
