#include <gtest/gtest.h>

#include "game/rules/keys.h"
#include "game/troops/barracks_managers.h"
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

// The line's shortfall is what the price label shows less what is held, so the two agree; the
// line itself shows only while the exact price (the one paid) cannot be paid.
TEST(NextStep, TheTrainingShortfallIsReckonedFromThePriceShown) {
    const struct {
        float order;
        float wheat;
        const char* price;
        const char* need;  // null: no line
    } cases[] = {{84, 5000, "5.05K", "Need 50 more wheat"},         // paid: 5,040
                 {1000, 50000, "60.06K", "Need 10.06K more wheat"},  // paid: 60,000
                 {1000, 60000, "60.06K", nullptr}};
    for (const auto& c : cases) {
        Returning g(0);
        g.store.set_float(keys::kTotalWeat, c.wheat);
        g.restart();
        g.frames(2);
        g.tap("Empire/Misaki");
        g.run_for(1.2, 0.05);
        g.tap("Empire/Misaki/Buttons/TroopsButton");
        g.frames(2);
        g.at("Canvas/MisakiTrainingMenu").get<game::BarracksManager>()->Training = c.order;
        g.frames(2);
        EXPECT_EQ(g.text("Canvas/MisakiTrainingMenu/Price/Value"), c.price) << c.order;
        EXPECT_EQ(g.shown("Canvas/MisakiTrainingMenu/NeedMore"), c.need != nullptr) << c.order << " " << c.wheat;
        if (c.need != nullptr) EXPECT_EQ(g.text("Canvas/MisakiTrainingMenu/NeedMore"), c.need) << c.order;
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
