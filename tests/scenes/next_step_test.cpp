#include <gtest/gtest.h>

#include "game/rules/keys.h"
#include "scene_fixture.h"

// The upgrade marker and the shortfall line at the edge of the price, and at the top level.
namespace scenes_test {
namespace {

namespace keys = game::keys;

struct Returning : SceneWorld {
    explicit Returning(float wood, std::int32_t granary_level = 0) {
        store.set_int(keys::kRemoveCreateUsername, 1);
        store.set_int(keys::kHasSeenMessage, 1);
        store.set_float(keys::kTotalWood, wood);
        store.set_int(keys::kLevelWeat, granary_level);
        open(scenes::kMainMenuScene);
        frames(2);
    }
};

TEST(NextStep, TheGranaryAtOneBelowItsPriceAndAtIt) {
    const struct {
        float wood;
        bool hint;
        const char* need;  // null: no line
    } cases[] = {{1199, false, "Need 1 more wood"}, {1200, true, nullptr}, {0, false, "Need 1.20K more wood"}};
    for (const auto& c : cases) {
        Returning g(c.wood);
        EXPECT_EQ(g.shown("Empire/WheatBuilding/UpgradeHint"), c.hint) << c.wood;
        EXPECT_EQ(g.shown("Canvas/WheatUpgradeMenu/NeedMore"), c.need != nullptr) << c.wood;
        const auto& price = g.get<engine::Label>("Canvas/WheatUpgradeMenu/Cost/Value");
        EXPECT_EQ(price.text(), "1.20K");  // the price label keeps its own text
        EXPECT_EQ(price.color.g < 0.2f && price.color.r > 0.7f, c.need != nullptr) << c.wood;  // red
        if (c.need != nullptr) {
            EXPECT_EQ(g.text("Canvas/WheatUpgradeMenu/NeedMore"), c.need);
        }
    }
}

TEST(NextStep, NoMarkerAndNoLineAtTheTopLevel) {
    Returning g(1e9f, 29);
    EXPECT_FALSE(g.shown("Empire/WheatBuilding/UpgradeHint"));
    EXPECT_FALSE(g.shown("Canvas/WheatUpgradeMenu/NeedMore"));
    Returning poor(0, 29);
    EXPECT_FALSE(poor.shown("Canvas/WheatUpgradeMenu/NeedMore"));
}

}  // namespace
}  // namespace scenes_test
