// Escape on the real game scene: it closes whatever panel is on top, as that panel's close
// button would, for every panel that has one.
#include <gtest/gtest.h>

#include <string>

#include "game/rules/keys.h"
#include "platform/desktop/sdl/input_mapper.h"
#include "scenes/scene_fixture.h"

namespace {

struct EscapeOnPanels : ::testing::Test {
    scenes_test::SceneWorld t;
    platform::InputMapper mapper{t.w()};

    // A returning player with enough of everything to start an upgrade and an order.
    void SetUp() override {
        t.store.set_int(game::keys::kRemoveCreateUsername, 1);
        t.store.set_int(game::keys::kHasSeenMessage, 1);
        t.store.set_float(game::keys::kTotalWeat, 50000);
        t.store.set_float(game::keys::kTotalWood, 50000);
        t.open(scenes::kMainMenuScene);
        t.run_for(0.5, 0.05);
        ASSERT_EQ(t.w().scene_name(), scenes::kGameScene);
    }
    void escape() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        mapper.handle(e);
        t.frames(1);
    }
    void open_barracks_menu(const std::string& barracks, const std::string& button) {
        t.tap("Empire/" + barracks);
        t.run_for(1.2, 0.05);  // the camera glide
        t.tap("Empire/" + barracks + "/Buttons/" + button);
    }
    // The menu is open over the blocker, and Escape closes both and frees the cameras.
    void expect_escape_closes(const std::string& panel) {
        ASSERT_TRUE(t.panel_open(panel)) << panel;
        ASSERT_TRUE(t.shown("Canvas/InputBlocker")) << panel;
        escape();
        EXPECT_FALSE(t.panel_open(panel)) << panel;
        EXPECT_FALSE(t.shown("Canvas/InputBlocker")) << panel;
        EXPECT_EQ(t.get<engine::TouchCameraController>("Main Camera").follow_factor, 55) << panel;
        EXPECT_EQ(t.errors(), 0) << t.error_lines();
    }
};

const char* const kBarracks[] = {"Tenkaido", "Shirotso", "Misaki", "Azurong"};

TEST_F(EscapeOnPanels, ClosesEachUpgradeMenuIdleAndRunning) {
    for (const std::string b : kBarracks) {
        open_barracks_menu(b, "UpgradeButton");
        expect_escape_closes("Canvas/" + b + "UpgradeMenu");
    }
    for (const std::string building : {"WheatBuilding", "WoodBuilding"}) {
        const std::string menu = building == "WheatBuilding" ? "Canvas/WheatUpgradeMenu" : "Canvas/WoodUpgradeMenu";
        t.tap("Empire/" + building);
        expect_escape_closes(menu);
        // Running: the overlay covers the button, the close button still closes.
        t.tap("Empire/" + building);
        t.tap(menu + "/UpgradeButton");
        ASSERT_TRUE(t.panel_open(menu + "/Overlay"));
        expect_escape_closes(menu);
    }
}

TEST_F(EscapeOnPanels, ClosesEachTrainingMenuIdleAndRunning) {
    for (const std::string b : kBarracks) {
        const std::string menu = "Canvas/" + b + "TrainingMenu";
        open_barracks_menu(b, "TroopsButton");
        expect_escape_closes(menu);
        open_barracks_menu(b, "TroopsButton");
        t.tap(menu + "/TrainButton");
        ASSERT_TRUE(t.panel_open(menu + "/Overlay")) << menu;
        expect_escape_closes(menu);
    }
}

TEST_F(EscapeOnPanels, ClosesTheBottomBarPanels) {
    for (const std::string name : {"Leaderboard", "Inventory", "Shop"}) {
        t.tap("Canvas/BottomBar/" + name + "Button");
        expect_escape_closes("Canvas/" + name + "Panel");
    }
}

TEST_F(EscapeOnPanels, ClosesAPopupOnceItsButtonCanBePressed) {
    t.at("Canvas/TenkaidoUpgradeReward").show();
    t.frames(1);
    escape();  // held back for its first moments
    EXPECT_TRUE(t.shown("Canvas/TenkaidoUpgradeReward"));
    t.run_for(3);
    escape();
    EXPECT_FALSE(t.shown("Canvas/TenkaidoUpgradeReward"));
}

TEST_F(EscapeOnPanels, ClosesTheReportOfTimeAway) {
    t.at("Canvas/AwayReport").show();
    t.frames(1);
    escape();
    EXPECT_FALSE(t.shown("Canvas/AwayReport"));
}

}  // namespace
