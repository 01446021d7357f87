/*
 * Checks the six buildings' level tables against themselves: the texts shown to the player must
 * say the same as the numbers used beside them. A small parser turns a text such as "1.2K +" back
 * into a number, and the tests walk the tables comparing it with the row's figure and with the
 * next row. Row L - 1 belongs to level L, so the 29 rows cover levels 1 to 29, and level 30 has
 * texts of its own. The last test pins irregular texts, shared arrays and top figures.
 */
#include "game/rules/level_tables.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

using namespace game::levels;

namespace {

// "1.2K +" → 1200, "2450" → 2450, "4.2k +" → 4200: the number a capacity or yield text shows.
std::optional<int> shown_number(std::string_view text) {
    // The ending comes off first because it stands after the K; in the other order "1.2K +" would
    // not be seen to end in K.
    if (text.ends_with(" +")) text.remove_suffix(2);
    double scale = 1;
    if (text.ends_with('K') || text.ends_with('k')) {
        scale = 1000;
        text.remove_suffix(1);
    }
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing may stop early at a stray character, so the end must be reached too: "12x" gives no
    // number rather than 12.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    // Rounded, because a decimal such as 4.2 is not exact in binary and a product just under the
    // whole number would lose one in a plain cast.
    return static_cast<int>(std::lround(v * scale));
}

struct NamedTable {
    const char* name;
    LevelTable table;
};

const NamedTable kTables[] = {
    {"Tenkaido", kTenkaidoTable}, {"Shirotso", kShirotsoTable}, {"Misaki", kMisakiTable},
    {"Azurong", kAzurongTable},   {"Weat", kWeatTable},         {"Wood", kWoodTable},
};

}  // namespace

// The texts must agree with the figures they describe, row by row; a slip in either shows here.
TEST(LevelTables, EveryRowsTextsAgreeWithItsFigure) {
    for (const NamedTable& nt : kTables) {
        SCOPED_TRACE(nt.name);
        // Stops the test on a wrong size, before the loop indexes past the end.
        ASSERT_EQ(nt.table.rows.size(), 29u);
        for (int L = 1; L <= 29; ++L) {
            SCOPED_TRACE(L);
            const LevelRow& row = nt.table.rows[L - 1];
            EXPECT_EQ(shown_number(row.previousTrainingCapacity), row.figure) << row.previousTrainingCapacity;
            // Levels 1 to 27 carry the " +"; 28 and 29 show the bare number.
            EXPECT_EQ(row.previousTrainingCapacity.ends_with(" +"), L <= 27) << row.previousTrainingCapacity;
            ASSERT_TRUE(row.AttackBounc.ends_with('%')) << row.AttackBounc;
            EXPECT_TRUE(shown_number(row.AttackBounc.substr(0, row.AttackBounc.size() - 1))) << row.AttackBounc;
            if (L > 1) {
                EXPECT_GT(row.figure, nt.table.rows[L - 2].figure);
            }
            if (L <= 27) {
                // The capacity step is what the next level adds.
                const auto step = shown_number(row.TrainingCapacity);
                ASSERT_TRUE(step.has_value()) << row.TrainingCapacity;
                // rows[L] is the row of level L + 1, so a figure of 100 with a step text of "20"
                // would need 120 in the next row.
                EXPECT_EQ(row.figure + *step, nt.table.rows[L].figure);
            }
        }
        EXPECT_EQ(nt.table.rows[28].TrainingCapacity, "");
    }
}

TEST(LevelTables, EveryNextUpgradeTakesTimeAndCostsWood) {
    for (const NamedTable& nt : kTables) {
        SCOPED_TRACE(nt.name);
        // One fewer than the rows: entry L - 1 is the step from level L to L + 1, and it ends with
        // the step to 29.
        ASSERT_EQ(nt.table.upgrades.size(), 28u);
        for (int L = 1; L <= 28; ++L) {
            SCOPED_TRACE(L);
            const NextUpgrade& next = nt.table.upgrades[L - 1];
            EXPECT_GT(next.seconds, 0);
            EXPECT_GT(next.woodCosting, 0);
            EXPECT_EQ(next.woodCosting, std::floor(next.woodCosting)) << "whole prices";
            if (L > 1) {
                // Equal times in a row are allowed, whereas the figures above must strictly rise.
                EXPECT_GE(next.seconds, nt.table.upgrades[L - 2].seconds);
            }
        }
    }
}

TEST(LevelTables, TheOddTextsStayAsTheyAlwaysWere) {
    EXPECT_EQ(kWoodTable.rows[12].previousTrainingCapacity, "4.2k +");  // the small k of level 13
    EXPECT_EQ(kWeatTable.rows[27].TrainingCapacity, "200");             // the wheat building at 28
    EXPECT_EQ(kBarracksRows[27].TrainingCapacity, "");
    EXPECT_EQ(kWoodTable.rows[27].TrainingCapacity, "");
    EXPECT_EQ(kTopTitle, "      Barracks Level 30");
    EXPECT_EQ(kTopCurrentLevel, "30 (MAX)");
    // The four barracks share texts and limits; the Tenkaido and Azurong barracks their upgrades.
    EXPECT_EQ(kTenkaidoTable.rows.data(), kAzurongTable.rows.data());
    // Compares addresses, not contents: the tables view one array, so an edit to a barracks row
    // changes all the buildings that share it.
    EXPECT_EQ(kTenkaidoTable.rows.data(), kMisakiTable.rows.data());
    EXPECT_EQ(kTenkaidoTable.upgrades.data(), kAzurongTable.upgrades.data());
    EXPECT_NE(kTenkaidoTable.upgrades.data(), kShirotsoTable.upgrades.data());
    // The top figures.
    EXPECT_EQ(kBarracksRows[28].figure, 2600);
    EXPECT_EQ(kWeatRows[28].figure, 7000);
    EXPECT_EQ(kWoodRows[28].figure, 9000);
}
