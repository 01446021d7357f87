/*
 * Checks the switch between the empire and the map view, the message on tapping an opponent, and
 * the freezing of both cameras by the shop. A switch request plays its cover at once and changes
 * the objects 0.4 s later, as a pending step that is lost when the bar carrying the switcher is
 * hidden. ViewsScene wires the switcher and starts in the empire. Results are read from active
 * flags, follow factors, the log and the world's list of played media.
 */
#include "game/shell/views.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

using namespace engine;
using game::AttackOpponents;
using game::OpeandCloseShop;
using game::SwitchToMap;
using testing_support::TestWorld;

namespace {

// Counts sounds and animations alike by name over the whole list, so a test compares totals, not
// plays since its last step.
int Plays(const World& w, std::string_view name) {
    int n = 0;
    for (const auto& m : w.media()) n += m.name == name ? 1 : 0;
    return n;
}

struct ViewsScene {
    TestWorld t;
    GameObject& empire = t.w().create("Empire");
    GameObject& map = t.w().create("Map");
    GameObject& empireCamera = t.w().create("Main Camera");
    GameObject& mapCamera = t.w().create("Main Camera Map");
    TouchCameraController& empireControl = empireCamera.add<TouchCameraController>();
    TouchCameraController& mapControl = mapCamera.add<TouchCameraController>();
    GameObject& bar = t.w().create("BottomBar");
    GameObject& cover = t.w().create("SwitchCover");
    SwitchToMap& views = bar.add<SwitchToMap>();

    ViewsScene() {
        views.Epire_Environment = &empire;
        views.Map_Environment = &map;
        views.Empre_Camera = &empireCamera;
        views.Map_Camera = &mapCamera;
        views.ButtomButtonsHolder = &bar;
        views.switchBG = &cover;
        // The empire is the starting view, so the map and its camera must be off before the first
        // frame.
        map.hide();
        mapCamera.hide();
        t.frames(1, 0.1);
    }
    // Besides giving the view, it checks at each call that exactly one environment is shown and
    // that each camera follows its own, so a half-done switch fails here.
    bool mapShown() const {
        EXPECT_NE(map.active_self(), empire.active_self());
        EXPECT_EQ(map.active_self(), mapCamera.active_self());
        EXPECT_EQ(empire.active_self(), empireCamera.active_self());
        return map.active_self();
    }
};

}  // namespace

TEST(ViewSwitch, MapShowsBehindTheCoverAfterPointFourSeconds) {
    ViewsScene s;
    s.views.SwitchToMapOrder();
    EXPECT_EQ(Plays(s.t.w(), "SwitchingAnimation"), 1) << "the cover starts with the request";
    s.t.frames(3, 0.1);
    EXPECT_FALSE(s.mapShown());
    s.t.frames(1, 0.1);
    EXPECT_TRUE(s.mapShown());
    EXPECT_TRUE(s.t.log.contains("SwitchedToMap"));
    EXPECT_EQ(Plays(s.t.w(), "SwitchToMap"), 1);
}

TEST(ViewSwitch, TwoQuickMapPressesPlayTwoCoversAndEndInTheMap) {
    ViewsScene s;
    s.views.SwitchToMapOrder();
    s.t.frames(1, 0.1);
    s.views.SwitchToMapOrder();
    // One second covers both delays, which end 0.4 s and 0.5 s after the first press.
    s.t.frames(10, 0.1);
    EXPECT_EQ(Plays(s.t.w(), "SwitchingAnimation"), 2);
    EXPECT_EQ(s.t.log.count("SwitchedToMap"), 2) << "a request for the shown view runs again";
    EXPECT_TRUE(s.mapShown());
}

TEST(ViewSwitch, MapThenEmpireWithinTheDelayEndsInTheEmpire) {
    ViewsScene s;
    s.views.SwitchToMapOrder();
    s.t.frames(2, 0.1);
    // A later request does not cancel the earlier one. The first ends at 0.4 s in the map, this
    // one at 0.2 + 0.4 = 0.6 s in the empire.
    s.views.SwitchToEpireOrder();
    s.t.frames(2, 0.1);
    EXPECT_TRUE(s.mapShown()) << "0.4 s after the first press";
    s.t.frames(2, 0.1);
    EXPECT_FALSE(s.mapShown()) << "0.4 s after the second press";
    EXPECT_TRUE(s.t.log.contains("SwitchedToEpire"));
    EXPECT_EQ(Plays(s.t.w(), "SwitchToEmpire"), 1);
}

TEST(ViewSwitch, LeavingTheSwitcherEndsAPendingSwitch) {
    ViewsScene s;
    s.views.SwitchToMapOrder();
    s.bar.hide();
    s.t.frames(10, 0.1);
    EXPECT_FALSE(s.mapShown());
}

TEST(Opponents, TapShowsTheErrorUnlessItEndedADrag) {
    ViewsScene s;
    s.views.SwitchToMapOrder();
    s.t.frames(5, 0.1);
    auto& message = s.t.w().create("ErrorMsg");
    auto& click = s.t.w().create("MenuClick");
    click.add<AudioSource>().clip = "click";
    auto& opponent = s.t.w().create("Rival").add<AttackOpponents>();
    opponent.errorMsg = &message;
    opponent.menuButton = &click;
    s.t.frames(1);

    s.mapControl.set_dragging(true);
    opponent.on_tap();
    EXPECT_EQ(Plays(s.t.w(), "errorMsg"), 0);
    EXPECT_EQ(Plays(s.t.w(), "click"), 0);

    s.mapControl.set_dragging(false);
    s.empireControl.set_dragging(true);  // only the map camera's flag counts
    opponent.on_tap();
    EXPECT_EQ(Plays(s.t.w(), "errorMsg"), 1);
    EXPECT_EQ(Plays(s.t.w(), "click"), 1);
    EXPECT_EQ(s.t.w().media().back().name, "click") << "message first, then the sound";
}

TEST(Shop, OpenFreezesBothCamerasInEitherViewAndCloseRestoresBoth) {
    ViewsScene s;
    s.views.SwitchToMapOrder();
    s.t.frames(5, 0.1);
    auto& buttons = s.t.w().create("ShopButtons");
    // Both roles sit on one object as two components; the flag set below decides which half of
    // CheckShop each performs.
    auto& open = buttons.add<OpeandCloseShop>();
    auto& close = buttons.add<OpeandCloseShop>();
    for (auto* shop : {&open, &close}) {
        shop->EpireCamera = &s.empireCamera;
        shop->MapCamera = &s.mapCamera;
        shop->EmpireScene = true;
    }
    open.openShop = true;
    close.closeShop = true;

    open.CheckShop();
    EXPECT_EQ(s.empireControl.follow_factor, 0);
    EXPECT_EQ(s.mapControl.follow_factor, 0);
    // A value other than 0 and 55 shows that closing writes a fixed 55 and does not bring back
    // what was there before.
    s.empireControl.follow_factor = 12;
    close.CheckShop();
    EXPECT_EQ(s.empireControl.follow_factor, 55);
    EXPECT_EQ(s.mapControl.follow_factor, 55);

    open.EmpireScene = false;
    open.CheckShop();
    EXPECT_EQ(s.mapControl.follow_factor, 55) << "EmpireScene false: no effect";
}
