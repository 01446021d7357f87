/*
 * Checks the wording of the question asked before a save is replaced. Store entries go through
 * figures_of, which keeps the usable figures, and import_question_text builds a sentence from
 * whatever is known of each side. played_text is checked on its own for the time units.
 */
#include "game/report/import_question.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/report/away_state.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"

// The question before an import: the figures of the game and of the file, in the player's words.
namespace {

namespace keys = game::keys;

// 2026-12-30T18:00:00Z
constexpr engine::Ticks kDec30 = engine::kUnixEpochTicks + 1'798'653'600LL * engine::kTicksPerSecond;

// Each side leaves out what it lacks: the current game has no date here and the file has no time
// played. The 7300 seconds are 2 hours, 1 minute and 40 seconds, shown as 2 hours.
TEST(ImportQuestion, TheFiguresOfBothSaves) {
    const std::vector<engine::StoreEntry> now = {{std::string(keys::kTotalPower), 650.0f},
                                                 {std::string(keys::kSecondsPlayed), std::int32_t{7300}}};
    const std::vector<engine::StoreEntry> file = {
        {std::string(keys::kTotalPower), 4370.0f},
        {std::string(game::kLastSeenKey), game::ticks_to_text(kDec30)},
    };
    EXPECT_EQ(game::import_question_text(game::figures_of(now), game::figures_of(file), ","),
              "Replace this game (power 650, 2 hours played) with the save from 30 Dec 2026 (power 4,370)?");
    // Nothing known of either: the question still reads.
    EXPECT_EQ(game::import_question_text({}, {}, ","), "Replace this game with the save in this file?");
    // Nonsense in the file is left out, not shown.
    const std::vector<engine::StoreEntry> odd = {{std::string(keys::kTotalPower), std::nanf("")},
                                                 {std::string(keys::kSecondsPlayed), std::int32_t{-5}},
                                                 {std::string(game::kLastSeenKey), std::string("soon")}};
    EXPECT_EQ(game::import_question_text({}, game::figures_of(odd), ","), "Replace this game with the save in this file?");
}

// Time is cut down to whole units, never rounded up: 3599 seconds are still 59 minutes. Hours are
// the largest unit, so the greatest 32-bit value gives 596523 hours, and a count of one takes the
// singular.
TEST(ImportQuestion, TimePlayed) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "less than a minute played"}, {59, "less than a minute played"}, {60, "1 minute played"},
                 {3599, "59 minutes played"},      {3600, "1 hour played"},              {7300, "2 hours played"},
                 {2147483647, "596523 hours played"}};
    for (const auto& c : cases) EXPECT_EQ(game::played_text(c.seconds), c.text) << c.seconds;
}

}  // namespace
