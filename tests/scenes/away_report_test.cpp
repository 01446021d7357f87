#include <gtest/gtest.h>

#include "game/report/away_state.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"
#include "scene_fixture.h"

// The report of time away on the real game scene: how it closes, and when it waits.
namespace scenes_test {
namespace {

namespace keys = game::keys;

// A player who left two hours ago while the granary's upgrade ran; it ended while away.
struct Returning : SceneWorld {
    explicit Returning(bool seen_message = true) {
        const engine::Ticks now = clock.utc_now();
        store.set_int(keys::kRemoveCreateUsername, 1);
        store.set_int(keys::kHasSeenMessage, seen_message ? 1 : 0);
        store.set_string(game::kLastSeenKey, game::ticks_to_text(now - 7200 * engine::kTicksPerSecond));
        store.set_int(keys::kUpgradeFlagWeat, 1);
        store.set_string(keys::kCountdownEndTimeWeatBuilding, game::ticks_to_text(now - 100 * engine::kTicksPerSecond));
        store.set_int(keys::kWeatReady, 1);
        store.set_int(keys::kWoodReady, 1);
        open(scenes::kMainMenuScene);
        run_for(1.5);
    }
};

TEST(AwayReport, ClosesByItsButtonAndByATapOutsideButNotByATapOnTheCard) {
    Returning g;
    ASSERT_TRUE(g.shown("Canvas/AwayReport"));
    EXPECT_EQ(g.text("Canvas/AwayReport/Lines/Line1"), "Granary reached level 2");
    g.tap("Canvas/AwayReport/Lines/Line1");
    EXPECT_TRUE(g.shown("Canvas/AwayReport"));
    g.tap_at({30, 400});  // the dim beside the card
    EXPECT_FALSE(g.shown("Canvas/AwayReport"));

    Returning h;
    h.tap("Canvas/AwayReport/CloseButton");
    EXPECT_FALSE(h.shown("Canvas/AwayReport"));
}

TEST(AwayReport, WaitsForTheFirstRunMessageAndItsGift) {
    Returning g(false);
    ASSERT_TRUE(g.shown("Canvas/WelcomeMessage"));
    EXPECT_FALSE(g.shown("Canvas/AwayReport"));
    g.drag_at(g.screen_point("Canvas/WelcomeMessage/Rules"), g.screen_point("Canvas/WelcomeMessage/Rules") + engine::Vec2{0, 600});
    g.tap("Canvas/WelcomeMessage/OkButton");
    ASSERT_TRUE(g.shown("Canvas/WelcomeGift"));
    EXPECT_FALSE(g.shown("Canvas/AwayReport"));
    g.run_for(2.1);
    g.tap("Canvas/WelcomeGift/CloseButton");
    EXPECT_TRUE(g.shown("Canvas/AwayReport"));
}

// A game left open writes the time last seen now and then, not every second; a pause and a quit
// write it at once.
TEST(AwayReport, TheTimeLastSeenIsWrittenEveryFifteenSecondsAndAtPauseAndQuit) {
    Returning g;
    g.tap("Canvas/AwayReport/CloseButton");
    int writes = 0;
    std::string seen = g.store.get_string(game::kLastSeenKey);
    for (int i = 0; i < 600; ++i) {
        g.run_for(0.1, 0.1);
        const std::string now = g.store.get_string(game::kLastSeenKey);
        writes += now != seen ? 1 : 0;
        seen = now;
    }
    EXPECT_GE(writes, 3) << "writes in a minute";
    EXPECT_LE(writes, 5) << "writes in a minute";
    g.run_for(1, 0.1);
    const std::string before_pause = g.store.get_string(game::kLastSeenKey);
    g.w().pause(true);
    EXPECT_EQ(g.store.get_string(game::kLastSeenKey), game::ticks_to_text(g.clock.utc_now())) << "at the pause";
    EXPECT_NE(g.store.get_string(game::kLastSeenKey), before_pause);
    g.w().pause(false);
    g.away(3);
    g.w().quit();
    EXPECT_EQ(g.store.get_string(game::kLastSeenKey), game::ticks_to_text(g.clock.utc_now())) << "at the quit";
}

TEST(AwayReport, SpanTexts) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{45.9, "45 s"}, {90, "1 min 30 s"}, {3600, "1 h 00 min"}, {7325, "2 h 02 min"}, {3 * 86400 + 4 * 3600 + 59, "3 d 4 h"}, {-5, "0 s"}};
    for (const auto& c : cases) EXPECT_EQ(game::span_text(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace scenes_test
