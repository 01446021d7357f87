#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/feedback/finish_notifier.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"
#include "scene_fixture.h"

// What finishes while the game is not in front is told once, on the real game scene; nothing
// while it is in front, nothing the player did not ask for, nothing again after a restart.
namespace scenes_test {
namespace {

namespace keys = game::keys;

struct Recorder : game::NoticeSink {
    std::vector<std::string> shown;
    std::vector<int> badges;
    void show(const std::string& text) override { shown.push_back(text); }
    void badge(int count) override { badges.push_back(count); }
};

// An end between two milliseconds moves a hair at a pause, which keeps ends to the millisecond.
constexpr engine::Ticks kOffTheMillisecond = 4321;

// A returning player, with what the notifier told.
struct Returning : SceneWorld {
    Recorder sink;
    game::FinishNotifier notifier{sink};
    bool paused_ = false;

    Returning() {
        store.set_int(keys::kRemoveCreateUsername, 1);
        store.set_int(keys::kHasSeenMessage, 1);
    }
    std::string in_five_seconds() const {
        return game::ticks_to_text(clock.utc_now() + 5 * engine::kTicksPerSecond + kOffTheMillisecond);
    }
    // A turn of a front end's loop: the notifier, then a frame unless paused.
    void turns(double seconds, bool in_front, bool paused) {
        // A minimised window pauses the game (each countdown takes its end up again then).
        if (paused && !paused_) {
            notifier.step(w(), true);  // the last turn in front, before the window went
            w().pause(true);
        }
        paused_ = paused_ || paused;
        for (double t = 0; t < seconds; t += 0.1) {
            notifier.step(w(), in_front);
            if (paused) {
                away(0.1);
            } else {
                frames(1, 0.1);
            }
        }
        notifier.step(w(), in_front);
    }
};

// Their granary (level 3 shown) finishes its upgrade in 5 seconds.
struct Upgrading : Returning {
    explicit Upgrading(bool asked = true) {
        store.set_int(keys::kLevelWeat, 2);
        store.set_int(keys::kUpgradeFlagWeat, 1);
        store.set_string(keys::kCountdownEndTimeWeatBuilding, in_five_seconds());
        if (asked) store.set_int(keys::kTellWhenFinished, 1);
        open(scenes::kMainMenuScene);
    }
};

// Their wheat field is ready again in 5 seconds (the wood field stands ready).
struct Regrowing : Returning {
    Regrowing(std::optional<int> finishes, std::optional<int> fields) {
        store.set_int(keys::kWeatReady, 0);
        store.set_string(keys::kCountdownEndTimeWeat, in_five_seconds());
        store.set_int(keys::kWoodReady, 1);
        if (finishes) store.set_int(keys::kTellWhenFinished, *finishes);
        if (fields) store.set_int(keys::kTellWhenFieldReady, *fields);
        open(scenes::kMainMenuScene);
    }
};

TEST(FinishNotices, TellsOnceWhatEndsWhileTheGameIsNotInFront) {
    const struct {
        const char* what;
        bool asked, in_front, paused;
        std::vector<std::string> told;
    } cases[] = {
        {"minimised (paused)", true, false, true, {"Granary reached level 4"}},
        {"behind another window (frames run)", true, false, false, {"Granary reached level 4"}},
        {"in front", true, true, false, {}},
        {"not asked for", false, false, true, {}},
    };
    for (const auto& c : cases) {
        Upgrading g(c.asked);
        g.turns(4.5, c.in_front, c.paused);
        EXPECT_TRUE(g.sink.shown.empty()) << c.what << ": told before the end";
        g.turns(3.5, c.in_front, c.paused);
        EXPECT_EQ(g.sink.shown, c.told) << c.what;
        g.turns(3, c.in_front, c.paused);
        EXPECT_EQ(g.sink.shown.size(), c.told.size()) << c.what << ": told again";
    }
}

TEST(FinishNotices, ARegrowIsToldOnlyWhenThePlayerAskedForFieldsToo) {
    const struct {
        const char* what;
        std::optional<int> finishes, fields;
        std::vector<std::string> told;
    } cases[] = {
        {"both on", 1, 1, {"Wheat field is ready to harvest"}},
        {"fields off by default", 1, std::nullopt, {}},
        {"fields on, finishes off", 0, 1, {}},
    };
    for (const auto& c : cases) {
        Regrowing g(c.finishes, c.fields);
        g.turns(4.5, false, true);
        EXPECT_TRUE(g.sink.shown.empty()) << c.what << ": told before the end";
        g.turns(3.5, false, true);
        EXPECT_EQ(g.sink.shown, c.told) << c.what;
        g.turns(3, false, true);
        EXPECT_EQ(g.sink.shown, c.told) << c.what << ": told again";
    }
}

TEST(FinishNotices, TheBadgeCountsWhatWasToldUntilThePlayerLooks) {
    Upgrading g;
    g.turns(8, false, true);
    EXPECT_EQ(g.sink.badges, std::vector<int>{1});
    g.turns(0.2, true, false);
    EXPECT_EQ(g.sink.badges, (std::vector<int>{1, 0}));
}

TEST(FinishNotices, ARestartTellsNothingAgain) {
    Upgrading g;
    g.turns(8, false, true);
    ASSERT_EQ(g.sink.shown.size(), 1u);
    // Killed while minimised, before the game itself finished the upgrade; started again hidden.
    g.reopen();
    g.prepare();
    g.open(scenes::kMainMenuScene);
    Recorder again;
    game::FinishNotifier notifier{again};
    for (int i = 0; i < 20; ++i) {
        notifier.step(g.w(), false);
        g.frames(1, 0.1);
    }
    EXPECT_TRUE(again.shown.empty());
    EXPECT_EQ(g.store.get_int(keys::kLevelWeat), 3);
}

}  // namespace
}  // namespace scenes_test
