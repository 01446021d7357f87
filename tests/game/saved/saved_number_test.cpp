/*
 * Checks how a saved float that is NaN or infinite is read: as 0, with one log message, while the
 * stored value stays as it was. Finite and absent values pass without a message. The last test
 * follows damaged values through the wheat, power and troop counters, which show 0 and then
 * replace the bad value with their next write.
 */
#include "game/saved/saved_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/power/player_power.h"
#include "game/resources/player_weat.h"
#include "game/rules/keys.h"
#include "game/troops/barracks_managers.h"
#include "support/test_world.h"

namespace {

using testing_support::TestWorld;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string damaged_message(const char* key, const char* value) {
    return std::string("The saved value \"") + key + "\" is " + value +
           ", which is damaged; it counts as 0 until the game writes it again";
}

TEST(SavedNumber, ANonFiniteValueIsZeroLoggedOnceAndLeftInTheSave) {
    struct Case {
        float stored;
        const char* shown;
    };
    for (const Case& c : {Case{kNaN, "NaN"}, Case{kInf, "Infinity"}, Case{-kInf, "-Infinity"}}) {
        SCOPED_TRACE(c.shown);
        TestWorld t;
        t.store.set_float(game::keys::kTotalWeat, c.stored);
        EXPECT_EQ(game::saved_number(t.w(), game::keys::kTotalWeat), 0.0f);
        // The second read must give 0 again without a second message, which the count of 1 below
        // checks.
        EXPECT_EQ(game::saved_number(t.w(), game::keys::kTotalWeat), 0.0f);
        EXPECT_EQ(t.log.count(damaged_message("TotalWeat", c.shown)), 1);
        const float kept = t.store.get_float(game::keys::kTotalWeat);
        // NaN is unequal even to itself, so a plain comparison would fail although the store kept
        // it.
        EXPECT_TRUE(std::isnan(c.stored) ? std::isnan(kept) : kept == c.stored);
    }
}

TEST(SavedNumber, FiniteValuesPassUntouchedAndLogNothing) {
    TestWorld t;
    // Covers the edges of the finite range: both zeros, a negative fraction, the smallest positive
    // float and the largest of either sign.
    for (float v : {0.0f, -0.0f, -2450.5f, 1e-45f, std::numeric_limits<float>::max(),
                    -std::numeric_limits<float>::max()}) {
        t.store.set_float("Any", v);
        const float read = game::saved_number(t.w(), "Any");
        // -0.0f == 0.0f is true, so the sign is compared separately to show that negative zero
        // survives.
        EXPECT_EQ(std::signbit(read), std::signbit(v));
        EXPECT_EQ(read, v);
    }
    EXPECT_EQ(game::saved_number(t.w(), "Absent"), 0.0f);
    EXPECT_TRUE(t.log.entries().empty());
}

// Every counter that reads a saved float shows the damaged value as 0, and the next write of
// the game replaces it.
TEST(SavedNumber, CountersShowZeroAndTheNextWriteRepairsTheSave) {
    TestWorld t;
    // The damage has to be in the store before the objects are made, since they load their values
    // as they start.
    t.store.set_float(game::keys::kTotalWeat, kNaN);
    t.store.set_float(game::keys::kTotalPower, -kInf);
    t.store.set_float(game::keys::kTenkaidoTroops, kInf);
    t.store.set_float(game::keys::kTrainingTenkaidoNow, kNaN);
    auto& w = t.w();
    auto& wheat_object = w.create("Wheat");
    auto& wheat = wheat_object.add<game::PlayerWeat>();
    wheat.weatText = &wheat_object.add<engine::Label>();
    auto& power_object = w.create("Power");
    auto& power = power_object.add<game::PlayerPower>();
    power.PowerText = &power_object.add<engine::Label>();
    auto& manager = w.create("Manager").add<game::Tenkaido_Manager>();
    t.frames(1);

    EXPECT_EQ(wheat.weatText->text(), "0");
    EXPECT_EQ(power.PowerText->text(), "0");
    EXPECT_EQ(manager.Total_Tenkaido_troops, 0.0f);
    EXPECT_EQ(manager.Training, 0.0f);
    EXPECT_TRUE(t.log.contains(damaged_message("Tenkaido_troops", "Infinity")));
    EXPECT_TRUE(t.log.contains(damaged_message("TrainingTenkaidoNow", "NaN")));

    power.freePower();
    wheat.freeWheat();
    // Set by hand because the damaged order was read as 0; training then adds 10 to a total of 0.
    manager.Training = 10;
    manager.TrainTenkaidoTroops();
    // Adding to the damaged values themselves would never mend them, as -Infinity + 500 is still
    // -Infinity and NaN + 2000 is NaN. Starting from 0 gives 500 and 2000.
    EXPECT_EQ(t.store.get_float(game::keys::kTotalPower), 500.0f);
    EXPECT_EQ(t.store.get_float(game::keys::kTotalWeat), 2000.0f);
    EXPECT_EQ(t.store.get_float(game::keys::kTenkaidoTroops), 10.0f);
}

}  // namespace
