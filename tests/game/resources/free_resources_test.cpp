/*
 * Checks the bonus of 3500 wood, 2000 wheat and 500 power that FreeResources grants when it
 * starts. It works through references to the objects holding the stores, and the results are read
 * from the saved totals. The grant is not a one-time gift: every new start adds it again.
 */
#include <gtest/gtest.h>

#include "game/power/player_power.h"
#include "game/resources/free_resources.h"
#include "game/resources/player_weat.h"
#include "support/test_world.h"

using namespace game;
using testing_support::TestWorld;

namespace {

// The bonus object is created first, so its start hook runs before the stores' hooks.
void build(engine::World& w) {
    auto& bonus = w.create("FreeResources").add<FreeResources>();
    auto& wood = w.create("Wood");
    wood.add<PlayerWood>().weatText = &wood.add<engine::Label>();
    auto& wheat = w.create("Wheat");
    wheat.add<PlayerWeat>().weatText = &wheat.add<engine::Label>();
    auto& power = w.create("Power");
    power.add<PlayerPower>().PowerText = &power.add<engine::Label>();
    // These point at the objects, not at the components, and must be set before the first frame,
    // in which the bonus starts.
    bonus.wood = &wood;
    bonus.wheat = &wheat;
    bonus.PlayerPower = &power;
}

}  // namespace

TEST(FreeResources, AddsTheBonusToTheSavedTotalsEveryStart) {
    TestWorld t;
    t.store.set_float("TotalWood", 100);
    t.store.set_float("TotalWeat", 50);
    t.store.set_float("TotalPower", 10);
    build(t.w());
    t.frames(1);
    // The saved 100 is part of the 3600, so the grant adds to the stored total even though the
    // bonus starts ahead of the stores.
    EXPECT_EQ(t.store.get_float("TotalWood"), 3600.0f);
    EXPECT_EQ(t.store.get_float("TotalWeat"), 2050.0f);
    EXPECT_EQ(t.store.get_float("TotalPower"), 510.0f);
    EXPECT_EQ(t.w().find("Wheat")->get<PlayerWeat>()->Totalweat, 2050.0f);

    t.reopen();
    build(t.w());
    t.frames(1);
    // The second start adds to the first result: 3600 + 3500 wood, 2050 + 2000 wheat and 510 + 500
    // power.
    EXPECT_EQ(t.store.get_float("TotalWood"), 7100.0f);
    EXPECT_EQ(t.store.get_float("TotalWeat"), 4050.0f);
    EXPECT_EQ(t.store.get_float("TotalPower"), 1010.0f);
}

TEST(FreeResources, MissingReferencesAreReportedAndTheOthersStillGranted) {
    TestWorld t;
    auto& bonus = t.w().create("FreeResources").add<FreeResources>();
    auto& wheat = t.w().create("Wheat");
    wheat.add<PlayerWeat>();
    bonus.wheat = &wheat;
    t.frames(1);
    // Wood comes up missing, yet wheat is still granted, even without a counter label.
    EXPECT_EQ(t.store.get_float("TotalWeat"), 2000.0f);
    EXPECT_FALSE(t.store.has_key("TotalWood"));
    EXPECT_TRUE(t.log.contains("FreeResources on \"FreeResources\": wood is not set"));
}
