/*
 * Opens the main menu or the game scene on a chosen saved state and checks what a player would
 * meet: texts, visible objects, closed panels, the current scene and the values written to the
 * store. Each test builds its own SceneWorld, so no state passes between tests. Saved values go
 * into the store before open(), because the assertions that follow read what the scene made of
 * them. The main menu tests then act through taps, typing and submits, and run a few frames before
 * they look for the new scene.
 */
#include <gtest/gtest.h>

#include "game/rules/keys.h"
#include "game/shell/player_profile.h"
#include "scene_fixture.h"
#include "scenes/register_scenes.h"

namespace scenes_test {
namespace {

namespace keys = game::keys;

// Saved games the game scene must start from with nothing missing.
struct SaveCase {
    // Becomes the last part of the generated test name, so it must be unique and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Runs on the store before the scene opens. It is a plain function pointer, so a lambda that
    // captures anything will not fit.
    void (*fill)(engine::PreferenceStore&);
};

void new_game(engine::PreferenceStore&) {}

// Shared by the start-up suite and by MidGameSaveShowsItsFigures, which expects texts worked out
// from these numbers. A changed value here needs its expected text changed there.
void mid_game(engine::PreferenceStore& s) {
    s.set_int(keys::kRemoveCreateUsername, 1);
    s.set_int(keys::kHasSeenMessage, 1);
    s.set_string(keys::kUsername, "Hana");
    s.set_float(keys::kTotalWeat, 5200);
    s.set_float(keys::kTotalWood, 8100);
    s.set_float(keys::kTotalPower, 2450);
    // Levels are stored one below the number shown: 4 here appears as "5" on the building, and the
    // 7 for wheat as "8".
    s.set_int(keys::kLevelTenkaido, 4);
    s.set_int(keys::kLevelWeat, 7);
    s.set_int(keys::kWeatReady, 1);
    s.set_float(keys::kTenkaidoTroops, 120);
    s.set_int(keys::kNewItemCount, 2);
}

// Every building at the top level: the upgrade controls are hidden from the first frame.
void top_levels(engine::PreferenceStore& s) {
    for (auto key : {keys::kLevelTenkaido, keys::kLevelShirotso, keys::kLevelMisaki, keys::kLevelAzurong,
                     keys::kLevelWeat, keys::kLevelWood}) {
        // By the same offset, a stored 29 is level 30 on the screen.
        s.set_int(key, 29);
    }
    s.set_int(keys::kHasSeenMessage, 1);
}

// Carries only the SaveCase parameter; the world itself is made inside the test body, fresh for
// each save.
class GameSceneSaves : public ::testing::TestWithParam<SaveCase> {};

TEST_P(GameSceneSaves, StartsWithEveryReferenceSet) {
    SceneWorld g;
    GetParam().fill(g.store);
    g.open(scenes::kGameScene);
    g.frames(130);  // past the one-second checks of the troop trackers
    // Errors are counted after the frames have run, so one logged by a delayed check fails the
    // test just as one from start-up does. The logged lines are printed on failure.
    EXPECT_EQ(g.errors(), 0) << g.error_lines();
    EXPECT_EQ(g.w().scene_name(), "Game");
    // The game starts in the empire view: the map and its camera must be off while the empire and
    // the main camera are on.
    EXPECT_TRUE(g.shown("Empire"));
    EXPECT_FALSE(g.shown("Map"));
    EXPECT_TRUE(g.shown("Main Camera"));
    EXPECT_FALSE(g.shown("Main Camera Map"));
}

INSTANTIATE_TEST_SUITE_P(Saves, GameSceneSaves,
                         ::testing::Values(SaveCase{"NewGame", new_game}, SaveCase{"MidGame", mid_game},
                                           SaveCase{"TopLevels", top_levels}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameScene, MidGameSaveShowsItsFigures) {
    SceneWorld g;
    mid_game(g.store);
    g.open(scenes::kGameScene);
    // Read straight after open() with no further frames, so the labels must already hold the saved
    // figures by then.
    EXPECT_EQ(g.text("Canvas/TopBar/PlayerName/Text"), "Hana");
    EXPECT_EQ(g.text("Canvas/TopBar/WheatCounter/Value"), "5.20K");
    EXPECT_EQ(g.text("Canvas/TopBar/WoodCounter/Value"), "8.10K");
    // Power keeps all its digits with a thousands separator, while wheat and wood are shortened:
    // 5200 becomes "5.20K" but 2450 becomes "2,450".
    EXPECT_EQ(g.text("Canvas/TopBar/PowerCounter/Value"), "2,450");
    EXPECT_EQ(g.text("Empire/Tenkaido/Level/Text"), "5");
    EXPECT_EQ(g.text("Empire/WheatBuilding/Level/Text"), "8");
    EXPECT_EQ(g.text("Empire/Shirotso/Level/Text"), "1");
    // The saved ready flag decides this pair: the crop stands and the timer is hidden, the reverse
    // of a new game.
    EXPECT_TRUE(g.shown("Empire/WheatField/Crop"));
    EXPECT_FALSE(g.shown("Empire/WheatField/Timer"));
    EXPECT_TRUE(g.shown("Canvas/TopBar/InventoryButton/Badge"));
    EXPECT_EQ(g.text("Canvas/TopBar/InventoryButton/Badge/Count"), "2");
    EXPECT_FALSE(g.shown("Canvas/WelcomeMessage"));
    // The level table's duration and price for the next Tenkaido upgrade (stored level 4).
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/Stats/TimeValue"), "00:05:50");
    // The shortened text has steps of ten, so a smaller change in the price can go unnoticed here.
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/Cost/Value"), "15.02K");
}

TEST(GameScene, NewGameShowsTheScenesStartingValues) {
    SceneWorld g;
    g.open(scenes::kGameScene);
    // Before the first upgrade: level 1, the first upgrade's duration and the scene's first price.
    EXPECT_EQ(g.text("Empire/Tenkaido/Level/Text"), "1");
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/CurrentLevel/Value"), "1");
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/NextLevel/Value"), "2");
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/Stats/TimeValue"), "00:00:50");
    EXPECT_EQ(g.text("Canvas/TenkaidoUpgradeMenu/Cost/Value"), "1.80K");
    EXPECT_EQ(g.text("Canvas/MisakiUpgradeMenu/Stats/TimeValue"), "00:00:30");
    EXPECT_EQ(g.text("Canvas/WheatUpgradeMenu/Stats/TimeValue"), "00:00:10");
    EXPECT_EQ(g.text("Canvas/WheatUpgradeMenu/Cost/Value"), "1.20K");
    EXPECT_EQ(g.get<engine::Slider>("Canvas/TenkaidoTrainingMenu/Slider").max_value, 30);
    // A new game grows its first harvests at once.
    EXPECT_FALSE(g.shown("Empire/WheatField/Crop"));
    EXPECT_TRUE(g.shown("Empire/WheatField/Timer"));
    // (three frames in: the regrow was set in the first and has run two frames since)
    EXPECT_EQ(g.text("Empire/WheatField/Timer/Text"), "00:14");
    // Both timer texts depend on how many frames open() runs; a change there can move them by a
    // second.
    EXPECT_EQ(g.text("Empire/WoodField/Timer/Text"), "00:19");
    EXPECT_EQ(g.w().settings().target_frame_rate, 55);
    // Every menu is closed but active, so its components run.
    for (const char* menu : {"Canvas/TenkaidoUpgradeMenu", "Canvas/AzurongTrainingMenu", "Canvas/LeaderboardPanel",
                             "Canvas/InventoryPanel", "Canvas/ShopPanel"}) {
        // Being shown and being open are separate states: a closed menu still counts as shown, so
        // only panel_open() tells whether the player has it open.
        EXPECT_TRUE(g.shown(menu)) << menu;
        EXPECT_FALSE(g.panel_open(menu)) << menu;
    }
}

TEST(MainMenu, FirstStartShowsTheNamePanel) {
    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.frames(10);
    EXPECT_EQ(g.w().scene_name(), "MainMenu");
    EXPECT_TRUE(g.shown("Canvas/NamePanel"));
    // With no name typed there is nothing to confirm, but skipping needs no name and must work at
    // once.
    EXPECT_FALSE(g.get<engine::Button>("Canvas/NamePanel/ConfirmButton").clickable());
    EXPECT_TRUE(g.get<engine::Button>("Canvas/NamePanel/SkipButton").clickable());
    EXPECT_EQ(g.errors(), 0) << g.error_lines();
    EXPECT_EQ(g.w().count_with_tag(game::kPlayerManagerTag), 1);
}

TEST(MainMenu, LaterStartsGoStraightToTheGame) {
    SceneWorld g;
    g.store.set_int(keys::kRemoveCreateUsername, 1);
    g.store.set_string(keys::kUsername, "Kenji");
    g.open(scenes::kMainMenuScene);
    // The stored flag alone leads past the name panel; no tap is made.
    EXPECT_EQ(g.w().scene_name(), "Game");
    EXPECT_EQ(g.text("Canvas/TopBar/PlayerName/Text"), "Kenji");
    // The profile holder came along.
    EXPECT_NE(g.w().find("PlayerManager"), nullptr);
    EXPECT_EQ(g.store.get_int(keys::kRemoveCreateUsername), 1);
}

TEST(MainMenu, TypedNameIsStoredAndShownInTheGame) {
    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.tap("Canvas/NamePanel/Card/UsernameInputField");
    g.type("Aiko");
    // The panel lifts while the field is selected.
    EXPECT_EQ(g.get<engine::RectBox>("Canvas/NamePanel/Card").anchored_position.y, 100);
    EXPECT_TRUE(g.get<engine::Button>("Canvas/NamePanel/ConfirmButton").clickable());
    g.tap("Canvas/NamePanel/ConfirmButton");
    // The scene is checked only after a few frames, which give the change time to happen.
    g.frames(3);
    EXPECT_EQ(g.w().scene_name(), "Game");
    EXPECT_EQ(g.store.get_string(keys::kUsername), "Aiko");
    EXPECT_EQ(g.store.get_int(keys::kRemoveCreateUsername), 1);
    EXPECT_EQ(g.text("Canvas/TopBar/PlayerName/Text"), "Aiko");

    // Starting again from the same store shows that the name and the flag were saved, not just
    // held by the running game.
    g.restart();
    EXPECT_EQ(g.w().scene_name(), "Game");
    EXPECT_EQ(g.text("Canvas/TopBar/PlayerName/Text"), "Aiko");
}

TEST(MainMenu, EnterInTheFieldStartsAsStartDoesAndNotWithAnEmptyName) {
    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.tap("Canvas/NamePanel/Card/UsernameInputField");
    g.w().input().submit();
    g.frames(3);
    EXPECT_EQ(g.w().scene_name(), "MainMenu");  // an empty field cannot be confirmed
    // Selecting the field again means the typing does not rely on the refused submit having kept
    // it selected.
    g.tap("Canvas/NamePanel/Card/UsernameInputField");
    g.type("Aiko");
    g.w().input().submit();
    g.frames(3);
    EXPECT_EQ(g.w().scene_name(), "Game");
    EXPECT_EQ(g.store.get_string(keys::kUsername), "Aiko");
    EXPECT_EQ(g.store.get_int(keys::kRemoveCreateUsername), 1);
}

TEST(MainMenu, SkipStoresTheDefaultNameWhateverWasTyped) {
    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.tap("Canvas/NamePanel/Card/UsernameInputField");
    g.type("Half typed");
    // The text left in the field must not reach the store; the default name is expected instead.
    g.tap("Canvas/NamePanel/SkipButton");
    g.frames(3);
    EXPECT_EQ(g.w().scene_name(), "Game");
    EXPECT_EQ(g.store.get_string(keys::kUsername), "Unknown Kaido");
    EXPECT_EQ(g.text("Canvas/TopBar/PlayerName/Text"), "Unknown Kaido");
}

TEST(MainMenu, PressesBeforeTheGameOpensCountOnce) {
    // Two presses in one frame, as a double click on a slow frame: the first one is the name step.
    struct Case {
        const char* first;
        const char* second;
        // The name expected in the store after both presses, always decided by the first.
        const char* name;
    };
    // The mixed pair is the telling one: confirming stores "Aiko", and a skip in the same frame
    // must not replace it with the default name.
    for (const Case& c : {Case{"SkipButton", "SkipButton", "Unknown Kaido"}, Case{"ConfirmButton", "ConfirmButton", "Aiko"},
                          Case{"ConfirmButton", "SkipButton", "Aiko"}}) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        SceneWorld g;
        g.open(scenes::kMainMenuScene);
        g.tap("Canvas/NamePanel/Card/UsernameInputField");
        g.type("Aiko");
        for (const char* button : {c.first, c.second}) {
            const engine::Vec2 at = g.screen_point(std::string("Canvas/NamePanel/") + button);
            // Raw pointer events are sent with no frames() call between the presses, so the second
            // one arrives before the scene has had a frame to change.
            g.w().input().pointer_down(0, at, false);
            g.w().input().pointer_up(0, at);
        }
        g.frames(3);
        // A failed ASSERT leaves the whole test, so the remaining pairs are not tried.
        ASSERT_EQ(g.w().scene_name(), "Game");
        EXPECT_EQ(g.store.get_int(keys::kRemoveCreateUsername), 1);
        EXPECT_EQ(g.store.get_string(keys::kUsername), c.name);
        g.restart();
        EXPECT_EQ(g.w().scene_name(), "Game");
    }
}

TEST(MainMenu, LongNameIsCutOnACharacterBoundary) {
    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.tap("Canvas/NamePanel/Card/UsernameInputField");
    std::string e_acute;
    for (int i = 0; i < 23; ++i) e_acute += "\xC3\xA9";  // e with acute: 2 bytes each
    // That makes 23 * 2 + 2 * 3 = 52 bytes. Keeping 24 characters leaves 46 + 3 = 49 bytes,
    // whereas a limit of 24 bytes would stop after 12 of the two-byte letters.
    g.type(e_acute + "\xE6\x97\xA5\xE6\x9C\xAC");  // and two 3-byte characters: 25 characters
    g.tap("Canvas/NamePanel/ConfirmButton");
    g.frames(2);
    // The limit is 24 characters, whatever their bytes: the 25th goes whole.
    EXPECT_EQ(g.store.get_string(keys::kUsername), e_acute + "\xE6\x97\xA5");
}

}  // namespace
}  // namespace scenes_test
