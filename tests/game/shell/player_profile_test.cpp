/*
 * Follows the player's name from the menu panel to the game scene: the field's text goes to the
 * PlayerManager, from there into the store, and the game's label shows it. A stored counter
 * decides at a start whether the panel shows or the game loads at once. ProfileGame registers both
 * scenes, loads the menu and runs one frame so that the components start. Button state changes in
 * frames, so the tests step one after changing the field, while a click stores at once.
 */
#include "game/shell/player_profile.h"

#include <gtest/gtest.h>

#include "game/rules/keys.h"
#include "support/test_world.h"

using namespace engine;
using game::CreateUsernameManager;
using game::PlayerManager;
using testing_support::TestWorld;

namespace {

// The main menu with its name panel, and a game scene with the name label, wired the way the
// scene wires them: confirm = GetUsername + RemoveCreateUser; skip = UpdateInputFieldText +
// GetUsername + RemoveCreateUser.
struct ProfileGame {
    TestWorld t;
    PlayerManager* holder = nullptr;
    GameObject* panel = nullptr;
    TextField* field = nullptr;
    Button* confirm = nullptr;
    Button* skip = nullptr;
    Label* nameLabel = nullptr;

    ProfileGame() { build(); }

    void build() {
        // Runs again at each load of the menu and overwrites the pointers, so a test that needs
        // the first holder must copy it before a second load.
        t.w().register_scene("MainMenu", [this](World& w) {
            auto& h = w.create("PlayerManager");
            h.set_tag("PlayerManager");
            holder = &h.add<PlayerManager>();
            auto& canvas = w.create("Canvas");
            canvas.add<Canvas>();
            panel = &w.create("CreateUser", &canvas);
            auto& f = w.create("UsernameInputField", panel);
            field = &f.add<TextField>();
            for (bool isSkip : {false, true}) {
                auto& b = w.create(isSkip ? "Skip" : "Confirm", panel);
                auto& button = b.add<Button>();
                auto& m = b.add<CreateUsernameManager>();
                m.CreateUserHolder = panel;
                m.InputeField = &f;
                m.myInputField = field;
                m.skipButton = isSkip;
                // Points at the member, not at the holder of this load, so a click uses whichever
                // holder was set last.
                PlayerManager** hp = &holder;
                if (isSkip) {
                    skip = &button;
                    // Runs before GetUsername, because the default name has to be in the field
                    // when the name is read. The argument does not decide the text: "Unknown
                    // Kaido" goes in, not "typed".
                    button.add_on_click([&m] { m.UpdateInputFieldText("typed"); });
                } else {
                    confirm = &button;
                }
                // The name is read before the panel step ends, since a hidden field is reported as
                // missing and stores nothing.
                button.add_on_click([hp] { (*hp)->GetUsername(); });
                button.add_on_click([&m] { m.RemoveCreateUser(); });
            }
        });
        t.w().register_scene("Game", [this](World& w) {
            auto& l = w.create("UsernameLabel");
            nameLabel = &l.add<Label>();
            l.add<game::Username>().UsernameText = nameLabel;
        });
        t.w().load_scene("MainMenu");
        t.frames(1);
    }
    void restart() {
        t.reopen();
        build();
    }
    // Steps the world by one frame first, to let a requested load take effect, so calling it also
    // moves time on.
    bool inGame() {
        t.frames(1);
        return t.w().scene_name() == "Game";
    }
};

}  // namespace

TEST(PlayerProfile, FirstStartShowsThePanelAndConfirmFollowsTheField) {
    ProfileGame g;
    EXPECT_TRUE(g.panel->active_self());
    g.t.frames(1);
    EXPECT_FALSE(g.confirm->clickable()) << "an empty field keeps confirm greyed out";
    g.field->set_text(" ");
    g.t.frames(1);
    EXPECT_TRUE(g.confirm->clickable()) << "a single space counts";
    g.field->set_text("");
    g.t.frames(1);
    EXPECT_FALSE(g.confirm->clickable());
    EXPECT_TRUE(g.skip->clickable()) << "the skip button is left alone";

    g.field->set_text(" ");
    g.t.frames(1);
    g.confirm->click();
    EXPECT_EQ(g.t.store.get_string(game::keys::kUsername), " ");
    EXPECT_EQ(g.t.store.get_int(game::keys::kRemoveCreateUsername), 1);
    ASSERT_TRUE(g.inGame());
    EXPECT_EQ(g.nameLabel->text(), " ");
    EXPECT_EQ(g.holder->Userame, " ") << "the holder crossed into the game scene";
}

TEST(PlayerProfile, SkipStoresTheDefaultNameOverTypedText) {
    ProfileGame g;
    g.field->set_text("Kenji");
    g.t.frames(1);
    g.skip->click();
    EXPECT_EQ(g.field->text(), "Unknown Kaido");
    EXPECT_EQ(g.t.store.get_string(game::keys::kUsername), "Unknown Kaido");
    ASSERT_TRUE(g.inGame());
    EXPECT_EQ(g.nameLabel->text(), "Unknown Kaido");
}

TEST(PlayerProfile, FlagOfOneGoesStraightToTheGameOnEveryStart) {
    ProfileGame g;
    g.field->set_text("Aiko");
    g.t.frames(1);
    g.confirm->click();
    ASSERT_TRUE(g.inGame());
    // Two starts show that passing straight through leaves the flag at one rather than counting it
    // up.
    for (int start = 0; start < 2; ++start) {
        g.restart();
        EXPECT_FALSE(g.panel->active_self()) << "the panel is hidden as the buttons start";
        ASSERT_TRUE(g.inGame()) << "no input needed";
        EXPECT_EQ(g.nameLabel->text(), "Aiko");
        EXPECT_EQ(g.t.store.get_int(game::keys::kRemoveCreateUsername), 1);
    }
}

TEST(PlayerProfile, FlagPastOneShowsThePanelEveryStartAndCountsOn) {
    ProfileGame g;
    // The first start has already run, so the value acts from the restarts below. Those leave it
    // at 2, and the click on skip makes it 3.
    g.t.store.set_int(game::keys::kRemoveCreateUsername, 2);
    for (int start = 0; start < 2; ++start) {
        g.restart();
        g.t.frames(2);
        EXPECT_EQ(g.t.w().scene_name(), "MainMenu");
        EXPECT_TRUE(g.panel->active_in_hierarchy());
    }
    g.skip->click();
    EXPECT_EQ(g.t.store.get_int(game::keys::kRemoveCreateUsername), 3);
    EXPECT_TRUE(g.inGame());
}

TEST(PlayerProfile, NoStoredNameLeavesTheLabelEmpty) {
    ProfileGame g;
    g.holder->LoadGameScene();
    ASSERT_TRUE(g.inGame());
    EXPECT_EQ(g.nameLabel->text(), "");
    EXPECT_FALSE(g.t.store.has_key(game::keys::kRemoveCreateUsername)) << "LoadGameScene does not mark the step";
}

TEST(PlayerProfile, SecondHolderDestroysItselfAndTheFirstKeepsItsName) {
    ProfileGame g;
    g.field->set_text("Aiko");
    g.t.frames(1);
    g.confirm->click();
    ASSERT_TRUE(g.inGame());
    PlayerManager* first = g.holder;
    // A different stored name would show up if the surviving holder read the store again, and a
    // flag of zero keeps the menu from passing straight on to the game.
    g.t.store.set_string(game::keys::kUsername, "Other");
    g.t.store.set_int(game::keys::kRemoveCreateUsername, 0);
    g.t.w().load_scene("MainMenu");
    g.t.frames(2);
    EXPECT_EQ(g.t.w().count_with_tag("PlayerManager"), 1);
    ASSERT_NE(g.t.w().find("PlayerManager"), nullptr);
    EXPECT_EQ(g.t.w().find("PlayerManager")->get<PlayerManager>(), first);
    EXPECT_EQ(first->Userame, "Aiko");
}

TEST(PlayerProfile, TwoHoldersBuiltInOneLoadKeepTheEarliest) {
    TestWorld t;
    t.store.set_string(game::keys::kUsername, "Aiko");
    PlayerManager* holders[2] = {};
    t.w().register_scene("MainMenu", [&holders](World& w) {
        // The reference to the array slot keeps both pointers, so the survivor can be matched with
        // the one created first.
        for (PlayerManager*& h : holders) {
            auto& o = w.create("PlayerManager");
            o.set_tag("PlayerManager");
            h = &o.add<PlayerManager>();
        }
    });
    t.w().load_scene("MainMenu");
    t.frames(2);
    ASSERT_EQ(t.w().count_with_tag("PlayerManager"), 1);
    EXPECT_EQ(t.w().find("PlayerManager")->get<PlayerManager>(), holders[0]);
    EXPECT_EQ(holders[0]->Userame, "Aiko");
}

TEST(PlayerProfile, MissingNameFieldIsReportedAndNothingIsStored) {
    ProfileGame g;
    g.field->game_object().hide();
    g.holder->GetUsername();
    // No key at all is written, not even one with an empty name.
    EXPECT_FALSE(g.t.store.has_key(game::keys::kUsername));
    EXPECT_TRUE(g.t.log.entries().back().level == LogLevel::error);
}
