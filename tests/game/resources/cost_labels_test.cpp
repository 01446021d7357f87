/*
 * Checks the price texts for wheat and wood and the two components that put them on labels. The
 * text functions turn a figure into thousands with two decimals; weatCost takes its figure from a
 * manager's Training, woodCost from its own woodCosting, and both refresh the label as frames
 * pass.
 */
#include <gtest/gtest.h>

#include "game/resources/cost_labels.h"
#include "game/troops/barracks_managers.h"
#include "support/test_world.h"

using namespace game;
using testing_support::TestWorld;

TEST(CostText, WheatAndWoodPricesInThousandsWithoutThreshold) {
    struct Case {
        float figure;
        const char* weat;
        const char* wood;
    };
    // The rows fit 60.06 wheat and 30.03 wood per unit: 50000 units give 3003.00K and 1501.50K.
    // Small prices stay in thousands, so one unit is 0.06K.
    const Case cases[] = {
        {0, "0.00K", "0.00K"},      {1, "0.06K", "0.03K"},         {5, "0.30K", "0.15K"},
        {90, "5.41K", "2.70K"},     {100, "6.01K", "3.00K"},       {170, "10.21K", "5.11K"},
        {2600, "156.16K", "78.08K"}, {8200, "492.49K", "246.25K"}, {50000, "3003.00K", "1501.50K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weat_cost_text(c.figure), c.weat) << c.figure;
        EXPECT_EQ(wood_cost_text(c.figure), c.wood) << c.figure;
    }
}

TEST(WeatCost, ShowsTheOrderOfTheFlaggedManagerTypeAndTheLastFlagWins) {
    TestWorld t;
    auto& panel = t.w().create("TrainingMenu");
    auto& tenkaido = panel.add<Tenkaido_Manager>();
    auto& azurong = panel.add<Azurong_Manager>();
    auto& label = t.w().create("Price").add<engine::Label>();
    label.set_text("unset");
    auto& cost = t.w().create("PriceHolder").add<weatCost>();
    cost.ToBeTraining = &panel;
    cost.weatCostValue = &label;
    t.frames(1);
    EXPECT_EQ(label.text(), "unset");  // no flag: the label is left alone

    // Different orders make the source visible: 5 reads 0.30K and 100 reads 6.01K. The first flag
    // stays set when the second is added, so the last check has both on.
    tenkaido.Training = 5;
    azurong.Training = 100;
    cost.TenkaidoWeatCost = true;
    t.frames(1);
    EXPECT_EQ(label.text(), "0.30K");
    cost.AzurongWeatCost = true;
    t.frames(1);
    EXPECT_EQ(label.text(), "6.01K");
}

TEST(WoodCost, FollowsTheHeldPriceEveryFrame) {
    TestWorld t;
    auto& o = t.w().create("UpgradePrice");
    auto& label = o.add<engine::Label>();
    auto& cost = o.add<woodCost>();
    cost.woodCostValue = &label;
    cost.woodCosting = 90;
    t.frames(1);
    EXPECT_EQ(label.text(), "2.70K");
    cost.woodCosting = 170;
    t.frames(1);
    EXPECT_EQ(label.text(), "5.11K");
}
