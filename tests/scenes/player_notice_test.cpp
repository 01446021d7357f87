// The notice for the player: what the log was told for the player (the save's repairs at start,
// a failure during play) is shown on a card above everything, once, and closes as other panels do.
#include <gtest/gtest.h>

#include <string>

#include "frontend/pointer_input.h"
#include "game/rules/keys.h"
#include "scene_fixture.h"

namespace scenes_test {
namespace {

constexpr const char* kNotice = "Canvas/PlayerNotice";
constexpr const char* kText = "Canvas/PlayerNotice/Card/Text";
constexpr const char* kRestored = "The save could not be read: the backup of the last quit was restored.";
constexpr const char* kDropped = "3 frames of the log could not be replayed and were dropped.";

void returning_player(SceneWorld& t) {
    t.store.set_int(game::keys::kRemoveCreateUsername, 1);
    t.store.set_int(game::keys::kHasSeenMessage, 1);
}

TEST(PlayerNotice, ShowsTheNotesOfTheStartOnceInTheSceneThePlayerSees) {
    struct Case {
        const char* what;
        bool returning;
        std::string_view scene;
        const char* under;  // a button under the card, which a tap around the card must not reach
    };
    for (const Case& c : {Case{"a new player, in the main menu", false, scenes::kMainMenuScene, "Canvas/NamePanel/SkipButton"},
                          Case{"a returning player, in the game", true, scenes::kGameScene, "Canvas/TopBar/SettingsButton"}}) {
        SCOPED_TRACE(c.what);
        SceneWorld t;
        if (c.returning) returning_player(t);
        // Told while the save opened, before the world starts.
        t.log.tell_player(engine::LogLevel::warning, kRestored);
        t.log.tell_player(engine::LogLevel::warning, kDropped);
        t.open(scenes::kMainMenuScene);
        t.frames(2);
        ASSERT_EQ(t.w().scene_name(), c.scene);
        ASSERT_TRUE(t.panel_open(kNotice));
        EXPECT_EQ(t.text(kText), std::string(kRestored) + "\n\n" + kDropped);
        EXPECT_FALSE(t.log.has_player_notes());

        t.tap(c.under);
        t.frames(2);
        EXPECT_EQ(t.w().scene_name(), c.scene);
        if (c.returning) EXPECT_FALSE(t.panel_open("Canvas/SettingsPanel"));
        EXPECT_TRUE(t.panel_open(kNotice));

        t.tap("Canvas/PlayerNotice/Card/CloseButton");
        EXPECT_FALSE(t.panel_open(kNotice));
        EXPECT_EQ(t.text(kText), "");

        // Shown once: the next start has nothing to say.
        t.restart();
        t.frames(2);
        EXPECT_FALSE(t.panel_open(kNotice));
        EXPECT_EQ(t.errors(), 0) << t.error_lines();
    }
}

TEST(PlayerNotice, ANoteDuringPlayShowsAboveAnOpenPanelAndEscapeClosesTheNoticeFirst) {
    SceneWorld t;
    returning_player(t);
    t.open(scenes::kMainMenuScene);
    t.frames(2);
    ASSERT_EQ(t.w().scene_name(), scenes::kGameScene);
    EXPECT_FALSE(t.panel_open(kNotice));
    t.tap("Canvas/TopBar/SettingsButton");
    ASSERT_TRUE(t.panel_open("Canvas/SettingsPanel"));

    // Told at a pause, as the backup written there reports its failure; shown at the first frame.
    t.w().pause(true);
    t.log.tell_player(engine::LogLevel::error, "The backup copy could not be written: No space left on device");
    t.w().pause(false);
    t.frames(1);
    ASSERT_TRUE(t.panel_open(kNotice));
    // A later note joins the one still shown.
    t.log.tell_player(engine::LogLevel::error, "The latest progress could not be saved: disk I/O error");
    t.frames(1);
    EXPECT_EQ(t.text(kText),
              "The backup copy could not be written: No space left on device\n\n"
              "The latest progress could not be saved: disk I/O error");

    EXPECT_TRUE(frontend::close_top_panel(t.w()));
    t.frames(1);
    EXPECT_FALSE(t.panel_open(kNotice));
    EXPECT_TRUE(t.panel_open("Canvas/SettingsPanel"));
    EXPECT_TRUE(frontend::close_top_panel(t.w()));
    t.frames(1);
    EXPECT_FALSE(t.panel_open("Canvas/SettingsPanel"));
    EXPECT_EQ(t.errors(), 2) << t.error_lines();  // the two notes, logged as errors
}

}  // namespace
}  // namespace scenes_test
