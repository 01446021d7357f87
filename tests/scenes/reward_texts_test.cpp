#include <gtest/gtest.h>

#include "game/hints/reward_texts.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"
#include "scene_fixture.h"

// The reward popups say what the reward was for and when the next one comes.
namespace scenes_test {
namespace {

namespace keys = game::keys;

TEST(RewardTexts, TroopMilestonesPassedAndAhead) {
    const struct {
        int from, to;
        const char* text;
    } cases[] = {
        {0, 20, "Your Misaki army reached 20 troops: Bamboo Bow. Next reward at 50 troops."},
        {0, 75, "Your Misaki army reached 70 troops: Bamboo Bow x3. Next reward at 100 troops."},
        {20, 30, "Your Misaki army reached 50 troops: Bamboo Bow. Next reward at 70 troops."},  // ahead
        {9000, 12000, "Your Misaki army reached 10000 troops: Bamboo Bow. That was the last troop reward."},
    };
    for (const auto& c : cases) EXPECT_EQ(game::troop_reward_text(c.from, c.to, "Misaki", "Bamboo Bow"), c.text);
}

// Two granary upgrades done; the third finishes in play, or while the game was closed.
struct ThirdUpgrade : SceneWorld {
    explicit ThirdUpgrade(bool finished_while_away) {
        store.set_int(keys::kRemoveCreateUsername, 1);
        store.set_int(keys::kHasSeenMessage, 1);
        store.set_int(keys::kLevelWeat, 2);
        store.set_int("Building_UpgradeCount_6WheatUpgradeTracker", 2);
        store.set_int(keys::kUpgradeFlagWeat, 1);
        const double left = finished_while_away ? -5 : 3;
        store.set_string(keys::kCountdownEndTimeWeatBuilding,
                         game::ticks_to_text(clock.utc_now() + static_cast<engine::Ticks>(left * engine::kTicksPerSecond)));
        open(scenes::kMainMenuScene);
        run_for(finished_while_away ? 0.5 : 4);
    }
};

TEST(RewardTexts, TheThirdUpgradeOfTheGranaryInPlayAndAtStart) {
    for (bool away : {false, true}) {
        ThirdUpgrade g(away);
        ASSERT_TRUE(g.shown("Canvas/WheatUpgradeReward")) << away;
        EXPECT_EQ(g.text("Canvas/WheatUpgradeReward/Text"),
                  "3 upgrades of the Granary: Golden Sheaf. Next reward after 3 more upgrades.")
            << away;
        // The toast tells an upgrade that ended in play; one that ended while away is the report's.
        EXPECT_EQ(g.shown("Canvas/Toast"), !away) << away;
        // The popup's dim covers the scene: a tap on the granary behind it opens nothing.
        g.tap("Empire/WheatBuilding");
        EXPECT_FALSE(g.panel_open("Canvas/WheatUpgradeMenu")) << away;
    }
}

}  // namespace
}  // namespace scenes_test
