#include "game/report/statistics.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/rules/keys.h"
#include "support/test_world.h"

// The statistics recorder: rises are harvests (not the gift's), falls are spends, and the hourly
// samples keep the last week in a bounded ring.
namespace {

namespace keys = game::keys;

struct Recorded {
    testing_support::TestWorld t;
    float wheat = 0, wood = 0, power = 0;
    bool gift = false;
    Recorded() {
        auto& r = t.w().create("Systems").add<game::StatsRecorder>();
        r.wheat = [this] { return wheat; };
        r.wood = [this] { return wood; };
        r.power = [this] { return power; };
        r.gift = [this] { return gift; };
        t.frames(1);
    }
};

TEST(Statistics, HarvestsSpendsAndTheGiftAside) {
    Recorded s;
    s.gift = true;
    s.wheat = 2000, s.wood = 3500;
    s.t.frames(1);
    s.gift = false;
    s.wheat += 400;
    s.t.frames(1);
    s.wood -= 1200;
    s.t.frames(1);
    EXPECT_EQ(s.t.store.get_float(keys::kWheatHarvested), 400);
    EXPECT_EQ(s.t.store.get_float(keys::kWoodHarvested), 0);
    EXPECT_EQ(s.t.store.get_float(keys::kWoodSpent), 1200);
    EXPECT_TRUE(s.t.store.has_key(keys::kFounded));
    s.power = 1000;
    s.t.frames(1);
    s.power = 0;
    s.t.frames(1);
    EXPECT_EQ(s.t.store.get_int(keys::kBestRank), 10);  // kept: the best, not the latest
}

TEST(Statistics, ASampleAnHourInARingOfAWeek) {
    Recorded s;
    // Ten days of hours, each with its own power.
    for (int h = 1; h <= 240; ++h) {
        s.power = static_cast<float>(h);
        s.t.away(3600);
        s.t.frames(1);
    }
    const std::vector<game::StatsSample> samples = game::saved_samples(s.t.store);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(game::kSampleHours));
    EXPECT_EQ(samples.front().power, 240 - game::kSampleHours + 1);  // oldest first
    EXPECT_EQ(samples.back().power, 240);
    EXPECT_FALSE(s.t.store.has_key(std::string(keys::kSamplePrefix) + std::to_string(game::kSampleHours)));
    // A second frame in the same hour takes none.
    s.t.frames(5);
    EXPECT_EQ(game::saved_samples(s.t.store).back().power, 240);
    EXPECT_EQ(s.t.store.get_int(keys::kSampleNext), 241 % game::kSampleHours);
}

}  // namespace
