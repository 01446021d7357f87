/*
 * Checks the lines a returning player gets about power and item rewards. Each case writes a before
 * and an after save into separate stores, reads both with read_snapshot and compares the text that
 * away_lines makes from the difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/memory_store.h"
#include "game/inventory/game_item.h"
#include "game/report/away_state.h"
#include "game/rules/keys.h"

using namespace game;

namespace {

struct Saved {
    float power = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> items;  // item number, count held
};

// The pairs are amounts held, not gains; a reward appears only as the difference between two such
// saves.
void write(engine::MemoryStore& store, const Saved& s) {
    store.set_float(keys::kTotalPower, s.power);
    InventoryData data;
    for (auto [n, count] : s.items) data.items.emplace_back(item_id(n), n, item_type_number(n), count);
    store.set_string(keys::kInventoryData, data.to_json_text());
}

// What the report says of power and rewards, from the saved state before and after, through the
// same reading of the save as the game's.
TEST(AwayState, PowerAndRewardLines) {
    AwayRows rows;
    const std::vector<std::string> names = {"Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "Item7",
                                            "Item8", "Item9", "Item10", "Item11", "Item12", "Item13", "Item14"};
    // Item numbers start at 1 and the array at 0, so the name of item 3 sits at index 2.
    for (std::size_t i = 0; i < names.size(); ++i) rows.item_names[i] = names[i];
    const struct {
        const char* what;
        Saved before, after;
        std::vector<std::string> lines;
    } cases[] = {
        {"one item more is named without a count", {0, {{3, 1}}}, {0, {{3, 2}}}, {"Rewards received: Item3"}},
        {"a first item is named without a count", {0, {}}, {0, {{5, 1}}}, {"Rewards received: Item5"}},
        {"the last item counts too", {0, {{14, 1}}}, {0, {{14, 3}}}, {"Rewards received: Item14 x2"}},
        {"power that did not change has no line", {500, {{2, 4}}}, {500, {{2, 4}}}, {}},
        {"power gained", {500, {}}, {650, {}}, {"Power +150"}},
        {"both, in order", {15, {{1, 1}}}, {30, {{1, 2}, {14, 2}}}, {"Power +15", "Rewards received: Item1, Item14 x2"}},
    };
    for (const auto& c : cases) {
        engine::MemoryStore before, after;
        write(before, c.before);
        write(after, c.after);
        // Gains are after minus before: item 14 going from 1 to 3 reads "x2", while a gain of
        // exactly one has no count. An unchanged save gives an empty list.
        EXPECT_EQ(away_lines(rows, read_snapshot(before, rows), read_snapshot(after, rows), 0, ","), c.lines) << c.what;
    }
}

}  // namespace
