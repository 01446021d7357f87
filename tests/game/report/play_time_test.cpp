#include "game/report/play_time.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/rules/keys.h"
#include "support/test_world.h"

// The seconds played add up across runs, written every ten seconds and at a pause and a quit.
namespace {

TEST(PlayTime, AddsUpAcrossRunsAndIsWrittenAtPauseAndQuit) {
    testing_support::TestWorld t;
    t.w().create("Systems").add<game::PlayTime>();
    t.run_for(9.5, 0.25);
    EXPECT_FALSE(t.store.has_key(game::keys::kSecondsPlayed));
    t.run_for(1, 0.25);
    EXPECT_EQ(t.store.get_int(game::keys::kSecondsPlayed), 10);
    t.run_for(4.5, 0.25);
    t.w().pause(true);
    EXPECT_EQ(t.store.get_int(game::keys::kSecondsPlayed), 15);
    // The time away is not play.
    t.away(3600);
    t.w().pause(false);
    t.run_for(2.25, 0.25);
    t.w().quit();
    EXPECT_EQ(t.store.get_int(game::keys::kSecondsPlayed), 17);
    t.reopen();
    t.w().create("Systems").add<game::PlayTime>();
    t.run_for(3, 0.25);
    t.w().quit();
    EXPECT_EQ(t.store.get_int(game::keys::kSecondsPlayed), 20);
}

}  // namespace
