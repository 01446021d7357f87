/*
 * Plays whole sequences on the game scene: each test taps as a player would, lets time run, and
 * checks what the tap changed in the store, the labels, the panels, the sounds and the animations.
 * Most tests build a Game, which starts a returning player with chosen stocks; the first-run tests
 * use a bare SceneWorld, because they need the welcome message still unread. Waits are chosen to
 * end just past a countdown. A test that edits the store after the scene has opened restarts
 * before it looks at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world_objects.h"
#include "game/power/leaderboard.h"
#include "game/power/player_power.h"
#include "game/rules/keys.h"
#include "game/troops/barracks_managers.h"
#include "scene_fixture.h"
#include "scenes/register_scenes.h"

// Whole roads of the game, played through taps on the real game scene.
namespace scenes_test {
namespace {

namespace keys = game::keys;

struct Game : SceneWorld {
    // A returning player: past the name step and the first-run message.
    explicit Game(float wheat = 0, float wood = 0) {
        // Saved before open, so that the scene starts from these values; with the name step done,
        // opening the main menu leads straight on to the game, which the check at the end
        // confirms.
        store.set_int(keys::kRemoveCreateUsername, 1);
        store.set_int(keys::kHasSeenMessage, 1);
        store.set_float(keys::kTotalWeat, wheat);
        store.set_float(keys::kTotalWood, wood);
        open(scenes::kMainMenuScene);
        // EXPECT, because gtest's fatal ASSERT checks cannot be used in a constructor. A test goes
        // on after a failure here.
        EXPECT_EQ(w().scene_name(), "Game");
    }

    // Looks through the world's list of media events for one where kind, object and name all
    // match. A match says that it happened at some point, not that it was the latest event or came
    // only once.
    bool played(engine::MediaEvent::Kind kind, std::string_view path, std::string_view name) const {
        const auto& m = world->media();
        return std::any_of(m.begin(), m.end(), [&](const engine::MediaEvent& e) {
            return e.kind == kind && e.object_path == path && e.name == name;
        });
    }
    bool animated(std::string_view path, std::string_view name) const {
        return played(engine::MediaEvent::Kind::animation, path, name);
    }
    bool sounded(std::string_view path, std::string_view clip) const {
        return played(engine::MediaEvent::Kind::sound, path, clip);
    }
    // The pointer is followed without a check, so the path must name an object that carries a
    // controller.
    engine::TouchCameraController& controller(std::string_view camera) {
        return *at(camera).get<engine::TouchCameraController>();
    }
    // Selects a barracks and waits for the camera glide to end, so taps land where things are.
    void select(std::string_view barracks) {
        tap(barracks);
        run_for(1.2, 0.05);
    }
};

TEST(HarvestRoad, ReadyFieldHarvestsOnceAndRegrows) {
    Game g;
    g.run_for(15.2);  // a new game's first regrow
    ASSERT_TRUE(g.shown("Empire/WheatField/Crop"));
    EXPECT_FALSE(g.shown("Empire/WheatField/Timer"));
    EXPECT_EQ(g.store.get_int(keys::kWeatReady), 1);

    // The harvest is credited and the regrow begun within the tap: the store, the crop and the
    // timer are all checked before another frame is run.
    g.tap("Empire/WheatField/Crop");
    EXPECT_EQ(g.store.get_float(keys::kTotalWeat), 400);  // the scene's first yield
    EXPECT_EQ(g.store.get_int(keys::kWeatReady), 0);
    EXPECT_FALSE(g.shown("Empire/WheatField/Crop"));
    EXPECT_TRUE(g.shown("Empire/WheatField/Timer"));
    EXPECT_EQ(g.text("Empire/WheatField/Timer/Text"), "00:15");
    EXPECT_TRUE(g.animated("Canvas/TopBar/WheatCounter", "WeatAddedAnimation"));
    EXPECT_TRUE(g.sounded("Systems/Audio/HarvestWheat", "harvest"));
    const auto& effect = g.get<engine::CollectEffect>("Empire/WheatField/HarvestEffect");
    EXPECT_EQ(effect.flights().size(), 5u);
    // Compared by address: the icons must fly to the scene's own counter object, not to one that
    // merely looks like it.
    EXPECT_EQ(effect.target, &g.at("Canvas/TopBar/WheatCounter"));
    // The store already holds the 400; the counter's label is read a frame later.
    g.frames(1);
    EXPECT_EQ(g.text("Canvas/TopBar/WheatCounter/Value"), "400");

    // The bar fills as the field regrows.
    g.run_for(7.5);
    // Some 7.5 of the 15 seconds have passed, so the bar should stand near one half. The tolerance
    // of 0.05 is 0.75 seconds, which takes in the frames run since the tap.
    const float half = g.get<engine::ProgressBar>("Empire/WheatField/Timer/Bar").fraction;
    EXPECT_NEAR(half, 0.5f, 0.05f);

    // With the 7.5 seconds above this makes 15.5, just past the regrow.
    g.run_for(8);
    EXPECT_TRUE(g.shown("Empire/WheatField/Crop"));
    EXPECT_EQ(g.store.get_float(keys::kTotalWeat), 400);  // one harvest, however long it waited
}

TEST(HarvestRoad, DragAcrossAReadyFieldHarvestsNothing) {
    Game g;
    g.run_for(20.2);
    ASSERT_TRUE(g.shown("Empire/WoodField/Crop"));
    const engine::Vec2 at = g.screen_point("Empire/WoodField/Crop");
    // The press begins on the ripe crop, so only the movement of 60 by 10 tells it from a tap.
    g.drag_at(at, {at.x + 60, at.y + 10});
    EXPECT_TRUE(g.shown("Empire/WoodField/Crop"));
    EXPECT_EQ(g.store.get_float(keys::kTotalWood), 0);

    // The same field then gives its 300 to a plain tap, which shows that the drag was refused for
    // being a drag and did not use up the crop.
    g.tap("Empire/WoodField/Crop");
    EXPECT_EQ(g.store.get_float(keys::kTotalWood), 300);
}

TEST(UpgradeRoad, BarracksMenuUpgradeAndCloseButton) {
    Game g(0, 5000);
    g.select("Empire/Tenkaido");
    EXPECT_TRUE(g.shown("Empire/Tenkaido/Buttons"));
    EXPECT_TRUE(g.shown("Empire/GroundCatcher"));
    EXPECT_TRUE(g.sounded("Systems/Audio/BuildingSelected", "select"));

    g.tap("Empire/Tenkaido/Buttons/UpgradeButton");
    EXPECT_TRUE(g.panel_open("Canvas/TenkaidoUpgradeMenu"));
    EXPECT_TRUE(g.shown("Canvas/InputBlocker"));
    EXPECT_FALSE(g.shown("Empire/Tenkaido/Buttons"));
    // The follow factor is 0 as soon as the menu opens; the controller itself is checked as
    // disabled a frame later.
    EXPECT_EQ(g.controller("Main Camera").follow_factor, 0);
    g.frames(1);
    EXPECT_FALSE(g.controller("Main Camera").enabled());

    // A tap on the world behind the menu reaches nothing.
    g.tap_at(g.screen_point("Empire/Shirotso"));
    EXPECT_FALSE(g.shown("Empire/Shirotso/Buttons"));

    ASSERT_TRUE(g.get<engine::Button>("Canvas/TenkaidoUpgradeMenu/UpgradeButton").clickable());
    g.tap("Canvas/TenkaidoUpgradeMenu/UpgradeButton");
    // The price is paid and the upgrade flag saved at the press, not when the upgrade ends: 5000
    // less 1800 leaves 3200, and the second tap below must leave the same.
    EXPECT_EQ(g.store.get_float(keys::kTotalWood), 5000 - 1800);
    EXPECT_EQ(g.store.get_int(keys::kUpgradeFlagTenkaido), 1);
    EXPECT_TRUE(g.panel_open("Canvas/TenkaidoUpgradeMenu/Overlay"));
    EXPECT_TRUE(g.shown("Empire/Tenkaido/UpgradeTimer"));
    // The overlay covers the button: a second tap cannot start the upgrade again.
    g.tap("Canvas/TenkaidoUpgradeMenu/UpgradeButton");
    EXPECT_EQ(g.store.get_float(keys::kTotalWood), 5000 - 1800);

    g.tap("Canvas/TenkaidoUpgradeMenu/CloseButton");
    EXPECT_FALSE(g.panel_open("Canvas/TenkaidoUpgradeMenu"));
    EXPECT_FALSE(g.shown("Canvas/InputBlocker"));
    // Both cameras are checked, since one left disabled or at 0 would not follow the finger after
    // a switch of view.
    for (const char* camera : {"Main Camera", "Main Camera Map"}) {
        EXPECT_TRUE(g.controller(camera).enabled()) << camera;
        EXPECT_EQ(g.controller(camera).follow_factor, 55) << camera;
    }

    g.run_for(50.5);
    // The label counts levels from 1 and the store from 0, so a saved level of 1 reads as "2".
    EXPECT_EQ(g.text("Empire/Tenkaido/Level/Text"), "2");
    EXPECT_EQ(g.store.get_int(keys::kLevelTenkaido), 1);
    EXPECT_EQ(g.store.get_float(keys::kTotalPower), 150);
    EXPECT_FALSE(g.shown("Empire/Tenkaido/UpgradeTimer"));
    EXPECT_FALSE(g.panel_open("Canvas/TenkaidoUpgradeMenu/Overlay"));
    EXPECT_TRUE(g.sounded("Systems/Audio/UpgradeComplete", "upgrade"));
    // The menu has moved on to the upgrade after this one, which takes 90 seconds.
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/Stats/TimeValue"), "00:01:30");
    EXPECT_EQ(g.errors(), 0) << g.error_lines();
}

TEST(UpgradeRoad, RestartMidUpgradeKeepsItsOverlayAndTimer) {
    Game g(0, 2000);
    g.tap("Empire/WheatBuilding");
    ASSERT_TRUE(g.panel_open("Canvas/WheatUpgradeMenu"));
    g.tap("Canvas/WheatUpgradeMenu/UpgradeButton");
    ASSERT_EQ(g.store.get_int(keys::kUpgradeFlagWeat), 1);
    g.run_for(4);
    // Stops as a player would: quit, time passing with the game closed, then a new start.
    g.w().quit();
    g.away(3);
    g.restart();
    ASSERT_EQ(g.w().scene_name(), "Game");
    EXPECT_TRUE(g.shown("Empire/WheatBuilding/UpgradeTimer"));
    EXPECT_TRUE(g.get<engine::PanelGroup>("Canvas/WheatUpgradeMenu/Overlay").alpha == 1);
    // The 4 seconds played and the 3 away have both come off the countdown, so it goes by the
    // saved end and not by time in play. The 3.5 seconds run below then carry it past that end.
    EXPECT_EQ(g.text("Canvas/WheatUpgradeMenu/Stats/TimeValue"), "00:00:02");
    g.run_for(3.5);
    EXPECT_EQ(g.text("Empire/WheatBuilding/Level/Text"), "2");
    EXPECT_EQ(g.get<engine::Label>("Canvas/WheatUpgradeMenu/Stats/CapacityValue").text(), "600 +");
}

TEST(UpgradeRoad, TopLevelMenuHasNoLinesAboutANextUpgrade) {
    Game g(0, 1e7);
    // A saved 28 is level 29 to the player, one short of the top, so the lines about a next
    // upgrade must still show after the restart.
    g.store.set_int(keys::kLevelTenkaido, 28);
    g.restart();
    const char* lines[] = {"Canvas/TenkaidoUpgradeMenu/Stats/UpgradeToCaption",
                           "Canvas/TenkaidoUpgradeMenu/Stats/UpgradeToValue",
                           "Canvas/TenkaidoUpgradeMenu/Stats/TimeCaption", "Canvas/TenkaidoUpgradeMenu/Stats/TimeValue"};
    for (const char* line : lines) EXPECT_TRUE(g.shown(line)) << line;
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/Stats/TimeValue"), "13:53:20");

    // The last upgrade ends while the game runs (after a pause that lasted most of it).
    g.select("Empire/Tenkaido");
    g.tap("Empire/Tenkaido/Buttons/UpgradeButton");
    g.tap("Canvas/TenkaidoUpgradeMenu/UpgradeButton");
    ASSERT_EQ(g.store.get_int(keys::kUpgradeFlagTenkaido), 1);
    g.w().pause(true);
    // The 13:53:20 shown above is 50,000 seconds. Being away for 49,990 leaves about 10, so the 11
    // seconds run after the pause see the upgrade end in play.
    g.away(49990);
    g.w().pause(false);
    g.run_for(11);
    ASSERT_EQ(g.store.get_int(keys::kLevelTenkaido), 29);
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/CurrentLevel/Value"), "30 (MAX)");
    for (const char* line : lines) EXPECT_FALSE(g.shown(line)) << line;
    // The bonus belongs to the level already reached, so it stays when the lines about the next
    // one go.
    EXPECT_TRUE(g.shown("Canvas/TenkaidoUpgradeMenu/Stats/BonusValue"));

    // And from the first frame of a later start.
    g.w().quit();
    g.restart();
    // No upgrade ends in this run, so the lines have to be hidden from the saved level alone.
    g.frames(1);
    for (const char* line : lines) EXPECT_FALSE(g.shown(line)) << line;
    // Another barracks, still below the top, keeps its line: the hiding applies to one menu, not
    // to all.
    EXPECT_TRUE(g.shown("Canvas/ShirotsoUpgradeMenu/Stats/TimeValue"));
    EXPECT_EQ(g.errors(), 0) << g.error_lines();
}

TEST(TrainingRoad, OrderPaidTrainedAndCredited) {
    Game g(1000, 0);
    g.select("Empire/Misaki");
    g.tap("Empire/Misaki/Buttons/TroopsButton");
    ASSERT_TRUE(g.panel_open("Canvas/MisakiTrainingMenu"));
    // Five troops at 60 wheat each cost 300, shown in thousands. Training takes that from the 1000
    // held, which leaves 700.
    EXPECT_EQ(g.text("Canvas/MisakiTrainingMenu/Price/Value"), "0.30K");
    // The proposed order shows on the slider and its label too.
    EXPECT_EQ(g.text("Canvas/MisakiTrainingMenu/OrderSize"), "5");
    ASSERT_TRUE(g.get<engine::Button>("Canvas/MisakiTrainingMenu/TrainButton").clickable());

    g.tap("Canvas/MisakiTrainingMenu/TrainButton");
    EXPECT_EQ(g.store.get_float(keys::kTotalWeat), 700);
    EXPECT_TRUE(g.panel_open("Canvas/MisakiTrainingMenu/Overlay"));
    EXPECT_TRUE(g.shown("Empire/Misaki/TrainingTimer"));
    // 20 s for 5 Misaki troops; the tap's own frame has already run down a frame of it.
    EXPECT_EQ(g.text("Canvas/MisakiTrainingMenu/Overlay/Timer"), "00:00:19");

    g.run_for(20.5);
    EXPECT_EQ(g.text("Canvas/MisakiTrainingMenu/Troops/Value"), "5");
    // Five troops at 15 power each.
    EXPECT_EQ(g.store.get_float(keys::kTotalPower), 75);
    EXPECT_FALSE(g.shown("Empire/Misaki/TrainingTimer"));
    EXPECT_FALSE(g.panel_open("Canvas/MisakiTrainingMenu/Overlay"));
}

TEST(TrainingRoad, SliderSetsTheOrder) {
    Game g(10000, 0);
    g.select("Empire/Tenkaido");
    g.tap("Empire/Tenkaido/Buttons/TroopsButton");
    // Slide to the right end: the first order limit.
    const engine::ScreenRect r = engine::screen_rect(g.at("Canvas/TenkaidoTrainingMenu/Slider"));
    // Starts 5 inside the left end and finishes 20 beyond the right, so the slider has to stop at
    // its limit instead of ending a little short. The limit of 30 troops at 60 wheat each gives
    // the 1.80K below.
    g.drag_at({r.x + 5, r.y + r.h / 2}, {r.x + r.w + 20, r.y + r.h / 2});
    g.frames(1);
    EXPECT_EQ(g.text("Canvas/TenkaidoTrainingMenu/OrderSize"), "30");
    EXPECT_EQ(g.text("Canvas/TenkaidoTrainingMenu/Price/Value"), "1.80K");
    EXPECT_TRUE(g.log.contains("Slider"));
}

TEST(Panels, LeaderboardShowsThePowerGainedBeforeItOpens) {
    Game g;
    ASSERT_TRUE(g.text("Canvas/TopBar/PowerCounter/Value") == "0");
    // Set on the live component, not in the store, and the test runs no frame before the tap, so
    // the board has to take up the gain as it opens.
    g.get<game::PlayerPower>("Canvas/TopBar/PowerCounter").TotalPower = 40000;
    g.tap("Canvas/BottomBar/LeaderboardButton");
    EXPECT_TRUE(g.panel_open("Canvas/LeaderboardPanel"));
    EXPECT_TRUE(g.shown("Canvas/InputBlocker"));
    g.frames(1);
    const auto& rows = g.get<game::LeaderboardManager>("Canvas/LeaderboardPanel").entries();
    // ASSERT, since the checks below index into the rows. The player comes first because 40,000
    // beats the other eleven scores.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0]->child("Name")->get<engine::Label>()->text(), "You");
    EXPECT_EQ(rows[0]->child("Score")->get<engine::Label>()->text(), "40,000");
    // Rows stack from the top, one under the other.
    EXPECT_GT(engine::screen_rect(*rows[0]).y, engine::screen_rect(*rows[1]).y);
    g.tap("Canvas/LeaderboardPanel/CloseButton");
    EXPECT_FALSE(g.panel_open("Canvas/LeaderboardPanel"));
    EXPECT_FALSE(g.shown("Canvas/InputBlocker"));
}

TEST(Panels, InventoryButtonClearsTheBadgeAndShowsTheItems) {
    Game g;
    g.store.set_int(keys::kNewItemCount, 3);
    g.restart();
    ASSERT_TRUE(g.shown("Canvas/TopBar/InventoryButton/Badge"));
    EXPECT_EQ(g.text("Canvas/TopBar/InventoryButton/Badge/Count"), "3");
    g.tap("Canvas/TopBar/InventoryButton");
    EXPECT_TRUE(g.panel_open("Canvas/InventoryPanel"));
    EXPECT_FALSE(g.shown("Canvas/TopBar/InventoryButton/Badge"));
    // The saved count is cleared along with the badge; otherwise the badge would come back at the
    // next start.
    EXPECT_EQ(g.store.get_int(keys::kNewItemCount), 0);
    // The starter pack: items 1 to 3.
    EXPECT_TRUE(g.shown("Canvas/InventoryPanel/Slots/Slot1/Item"));
    EXPECT_EQ(g.text("Canvas/InventoryPanel/Slots/Slot3/Item/Quantity"), "x1");
    EXPECT_FALSE(g.shown("Canvas/InventoryPanel/Slots/Slot4/Item"));
    g.tap("Canvas/InventoryPanel/CloseButton");
    EXPECT_FALSE(g.panel_open("Canvas/InventoryPanel"));
}

TEST(Panels, ShopFreezesBothCamerasWhileOpen) {
    Game g;
    g.tap("Canvas/BottomBar/ShopButton");
    EXPECT_TRUE(g.panel_open("Canvas/ShopPanel"));
    // A factor of 0 holds the camera still under the panel; 55 is the value both cameras must get
    // back on closing.
    EXPECT_EQ(g.controller("Main Camera").follow_factor, 0);
    EXPECT_EQ(g.controller("Main Camera Map").follow_factor, 0);
    g.tap("Canvas/ShopPanel/CloseButton");
    EXPECT_FALSE(g.panel_open("Canvas/ShopPanel"));
    EXPECT_EQ(g.controller("Main Camera").follow_factor, 55);
    EXPECT_EQ(g.controller("Main Camera Map").follow_factor, 55);
}

TEST(MapRoad, SwitchBehindTheCoverAndRivalsAnswerWithTheMessage) {
    Game g;
    g.tap("Canvas/BottomBar/MapButton");
    EXPECT_TRUE(g.animated("Canvas/SwitchCover", "SwitchingAnimation"));
    EXPECT_TRUE(g.shown("Empire"));
    // The empire is still there right after the tap, while the cover starts to play. Half a second
    // later the views have changed places behind it.
    g.run_for(0.5);
    EXPECT_FALSE(g.shown("Empire"));
    EXPECT_TRUE(g.shown("Map"));
    EXPECT_TRUE(g.shown("Main Camera Map"));
    EXPECT_TRUE(g.animated("Canvas/BottomBar", "SwitchToMap"));

    g.tap("Map/Rivals/Rival6");
    EXPECT_TRUE(g.animated("Canvas/ErrorMessage", "errorMsg"));
    EXPECT_TRUE(g.sounded("Systems/Audio/ErrorClick", "error"));

    g.tap("Canvas/BottomBar/EmpireButton");
    g.run_for(0.5);
    EXPECT_TRUE(g.shown("Empire"));
    EXPECT_FALSE(g.shown("Map"));
    EXPECT_TRUE(g.animated("Canvas/BottomBar", "SwitchToEmpire"));
}

TEST(FirstRun, MessageReadToTheEndThenTheGiftComesOnce) {
    SceneWorld g;
    g.store.set_int(keys::kRemoveCreateUsername, 1);
    g.open(scenes::kMainMenuScene);
    ASSERT_TRUE(g.shown("Canvas/WelcomeMessage"));
    EXPECT_TRUE(g.shown("Canvas/MessageBlocker"));
    EXPECT_FALSE(g.at("Main Camera").get<engine::TouchCameraController>()->enabled());
    EXPECT_FALSE(g.get<engine::Button>("Canvas/WelcomeMessage/OkButton").clickable());

    const engine::Vec2 from = g.screen_point("Canvas/WelcomeMessage/Rules");
    // A drag of 600 upwards brings the rules to their end, and only there does the OK button
    // accept a press.
    g.drag_at(from, {from.x, from.y + 600});
    ASSERT_TRUE(g.get<engine::Button>("Canvas/WelcomeMessage/OkButton").clickable());
    g.tap("Canvas/WelcomeMessage/OkButton");
    EXPECT_FALSE(g.shown("Canvas/WelcomeMessage"));
    EXPECT_FALSE(g.shown("Canvas/MessageBlocker"));
    EXPECT_TRUE(g.shown("Canvas/WelcomeGift"));
    EXPECT_TRUE(g.at("Main Camera").get<engine::TouchCameraController>()->enabled());
    // The gift is in the store while its card is still open, so closing the card is not what pays
    // it.
    EXPECT_EQ(g.store.get_float(keys::kTotalWood), 3500);
    EXPECT_EQ(g.store.get_float(keys::kTotalWeat), 2000);
    EXPECT_EQ(g.store.get_float(keys::kTotalPower), 500);

    g.run_for(2.1);
    g.tap("Canvas/WelcomeGift/CloseButton");
    EXPECT_FALSE(g.shown("Canvas/WelcomeGift"));

    g.w().quit();
    g.restart();
    EXPECT_FALSE(g.shown("Canvas/WelcomeMessage"));
    EXPECT_FALSE(g.shown("Canvas/WelcomeGift"));
    // Ten frames give a second payment time to show, if the restart were to make one.
    g.frames(10);
    EXPECT_EQ(g.store.get_float(keys::kTotalWood), 3500);
    EXPECT_EQ(g.store.get_float(keys::kTotalPower), 500);
}

TEST(FirstRun, MouseWheelScrollsTheRulesToTheirEnd) {
    SceneWorld g;
    g.store.set_int(keys::kRemoveCreateUsername, 1);
    g.open(scenes::kMainMenuScene);
    ASSERT_TRUE(g.shown("Canvas/WelcomeMessage"));
    // Kept to compare at the end: the wheel over the message must scroll the rules without also
    // zooming the camera behind them.
    const float zoom = g.at("Main Camera").get<engine::Camera>()->view_height;
    const engine::Vec2 over = g.screen_point("Canvas/WelcomeMessage/Rules");
    auto& rules = g.get<engine::ScrollView>("Canvas/WelcomeMessage/Rules");
    // A notch up at the top goes nowhere; notches down read on.
    g.w().input().wheel(1, over);
    g.frames(1);
    // The position is 1 at the top and 0 at the end, so reading on lowers it.
    EXPECT_EQ(rules.vertical_position, 1);
    g.w().input().wheel(-1, over);
    g.frames(1);
    EXPECT_LT(rules.vertical_position, 1);
    EXPECT_FALSE(g.get<engine::Button>("Canvas/WelcomeMessage/OkButton").clickable());
    // Ten more notches within one frame ask for more than is left, so the position has to stop at
    // exactly 0, which is also what opens the OK button.
    for (int i = 0; i < 10; ++i) g.w().input().wheel(-1, over);
    g.frames(1);
    EXPECT_EQ(rules.vertical_position, 0);
    EXPECT_TRUE(g.get<engine::Button>("Canvas/WelcomeMessage/OkButton").clickable());
    EXPECT_EQ(g.at("Main Camera").get<engine::Camera>()->view_height, zoom);
}

}  // namespace
}  // namespace scenes_test
