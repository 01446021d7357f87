#include <gtest/gtest.h>

#include <string>

#include "engine/characters.h"
#include "game/rules/keys.h"
#include "scene_fixture.h"
#include "scenes/register_scenes.h"

namespace scenes_test {
namespace {

constexpr const char* kField = "Canvas/NamePanel/Card/UsernameInputField";
constexpr const char* kHint = "Canvas/NamePanel/Card/NameLimitHint";
constexpr const char* kStart = "Canvas/NamePanel/ConfirmButton";

TEST(NamePanel, TwentyFiveChineseCharactersKeepTwentyFourAndSaySo) {
    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.tap(kField);
    EXPECT_FALSE(g.shown(kHint));
    std::string name;
    for (int i = 0; i < 25; ++i) name += "\u738b";
    g.type(name);
    const std::string kept = g.get<engine::TextField>(kField).text();
    EXPECT_EQ(engine::character_count(kept), 24u);
    EXPECT_TRUE(g.shown(kHint));
    EXPECT_EQ(g.text(kHint), "A name can be up to 24 characters long.");
    g.tap(kStart);
    g.frames(3);
    EXPECT_EQ(g.store.get_string(game::keys::kUsername), kept);
}

TEST(NamePanel, AWordStillComposedCountsForStartAndIsStored) {
    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.tap(kField);
    g.w().input().composition("Hana");
    g.frames(1);
    EXPECT_TRUE(g.get<engine::Button>(kStart).clickable());
    g.tap(kStart);
    g.frames(3);
    EXPECT_EQ(g.w().scene_name(), "Game");
    EXPECT_EQ(g.store.get_string(game::keys::kUsername), "Hana");
}

// A phone's keyboard over the lower 60% of the screen: the panel rises so that the field and
// Start are both above it, and comes down when the keyboard goes.
TEST(NamePanel, RisesAboveTheKeyboardAndComesBack) {
    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.tap(kField);
    const float rest = engine::screen_rect(g.at(kStart)).y;
    const float covered = 0.45f * g.w().screen_size().y;
    g.w().set_obscured_bottom(covered);
    g.frames(1);
    const engine::ScreenRect start = engine::screen_rect(g.at(kStart));
    const engine::ScreenRect field = engine::screen_rect(g.at(kField));
    EXPECT_GE(start.y, covered);
    EXPECT_LE(field.y + field.h, g.w().screen_size().y);
    // Not while a finger is down: a press that takes the keyboard away lands where it began.
    g.w().input().pointer_down(0, start.center(), true);
    g.w().set_obscured_bottom(0);
    g.frames(1);
    EXPECT_EQ(engine::screen_rect(g.at(kStart)).y, start.y);
    g.w().input().pointer_up(0, start.center());
    g.frames(2);
    EXPECT_EQ(engine::screen_rect(g.at(kStart)).y, rest);
}

// Turned to a phone held upright while the keyboard is up: the panel takes its narrow form, and
// comes down where that form rests once the keyboard goes.
TEST(NamePanel, TurnedWhileRaisedComesDownWhereItsNewFormRests) {
    constexpr engine::Vec2 kUpright{540, 1169};
    SceneWorld upright;
    upright.open(scenes::kMainMenuScene);
    upright.w().set_screen_size(kUpright);
    upright.frames(2);
    const float rest = engine::screen_rect(upright.at(kStart)).y;

    SceneWorld g;
    g.open(scenes::kMainMenuScene);
    g.tap(kField);
    g.w().set_obscured_bottom(0.45f * g.w().screen_size().y);
    g.frames(1);
    g.w().set_screen_size(kUpright);
    g.w().set_obscured_bottom(0.45f * kUpright.y);
    g.frames(2);
    g.w().set_obscured_bottom(0);
    g.frames(2);
    EXPECT_EQ(engine::screen_rect(g.at(kStart)).y, rest);
}

}  // namespace
}  // namespace scenes_test
