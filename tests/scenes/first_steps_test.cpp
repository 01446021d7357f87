#include <gtest/gtest.h>

#include "game/rules/keys.h"
#include "scene_fixture.h"

// The first session's pointer never shows to a returning player: a save that had progress before
// the pointer existed (the first-run message seen, no step saved) has every step done at once.
namespace scenes_test {
namespace {

namespace keys = game::keys;

TEST(FirstSteps, NeverForAReturningPlayer) {
    for (bool returning : {true, false}) {
        SCOPED_TRACE(returning);
        SceneWorld g;
        g.store.set_int(keys::kRemoveCreateUsername, 1);
        g.store.set_int(keys::kHasSeenMessage, returning ? 1 : 0);
        g.open(scenes::kMainMenuScene);
        g.run_for(20);
        for (std::string_view k : {keys::kFirstHarvest, keys::kFirstUpgrade, keys::kFirstTraining}) {
            EXPECT_EQ(g.store.get_int(k, -1), returning ? 1 : 0) << k;
        }
        // A ripe field: pointed at for the new game only (the first-run message closed).
        if (!returning) g.store.set_int(keys::kHasSeenMessage, 1), g.at("Canvas/WelcomeMessage").hide(),
                        g.at("Canvas/MessageBlocker").hide();
        g.run_for(0.5);
        EXPECT_TRUE(g.shown("Empire/WheatField/Crop"));
        EXPECT_EQ(g.shown("Empire/FirstSteps"), !returning);
    }
}

}  // namespace
}  // namespace scenes_test
