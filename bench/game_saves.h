/*
 * Fills a preference store with ready-made player states for a scene to load. mid_game lays down
 * the base, and the other two functions write over it, so they are called after it: many_items
 * replaces the inventory text that mid_game sets. They only set values in the store, so a caller
 * that wants the state kept on disk saves the store itself.
 */
#pragma once

// Saves the benchmarks and the measurement scripts play on.

#include <string>

#include "engine/clock.h"
#include "engine/preference_store.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"

namespace bench {

namespace keys = game::keys;

// A player some days in: levels, troops, items, power; both fields ready.
inline void mid_game(engine::PreferenceStore& s) {
    s.set_int(keys::kRemoveCreateUsername, 1);
    s.set_int(keys::kHasSeenMessage, 1);
    s.set_string(keys::kUsername, "Hana");
    s.set_float(keys::kTotalWeat, 48200);
    s.set_float(keys::kTotalWood, 61500);
    s.set_float(keys::kTotalPower, 9150);
    s.set_int(keys::kLevelTenkaido, 9);
    s.set_int(keys::kLevelShirotso, 7);
    s.set_int(keys::kLevelMisaki, 8);
    s.set_int(keys::kLevelAzurong, 6);
    s.set_int(keys::kLevelWeat, 11);
    s.set_int(keys::kLevelWood, 12);
    s.set_float(keys::kTenkaidoTroops, 430);
    s.set_float(keys::kShirotsoTroops, 210);
    s.set_float(keys::kMisakiTroops, 305);
    s.set_float(keys::kAzurongTroops, 120);
    s.set_int(keys::kWeatReady, 1);
    s.set_int(keys::kWoodReady, 1);
    s.set_int(keys::kStarterPackGiven, 1);
    // Adjacent literals join into one JSON text of five kinds. The ids need not be consecutive:
    // item_11 follows item_4.
    s.set_string(keys::kInventoryData,
                 R"({"items":[{"itemID":"item_1","itemName":"Item1","itemType":"Type1","quantity":6},)"
                 R"({"itemID":"item_2","itemName":"Item2","itemType":"Type2","quantity":4},)"
                 R"({"itemID":"item_3","itemName":"Item3","itemType":"Type3","quantity":5},)"
                 R"({"itemID":"item_4","itemName":"Item4","itemType":"Type4","quantity":3},)"
                 R"({"itemID":"item_11","itemName":"Item11","itemType":"Type3","quantity":3}]})");
    s.set_int(keys::kNewItemCount, 2);
}

// All ten paid activities running, ending a day from now (none ends during a run).
inline void all_running(engine::PreferenceStore& s, engine::Ticks now) {
    // 86'000 s is 23 h 53 min 20 s. `now` has to come from the clock the game will run on, or the
    // time left would differ.
    const std::string end = game::ticks_to_text(now + 86'000 * engine::kTicksPerSecond);
    const std::string saved = game::ticks_to_text(now);
    for (const keys::CountdownKeys& k :
         {keys::kTenkaidoUpgradeKeys, keys::kShirotsoUpgradeKeys, keys::kMisakiUpgradeKeys, keys::kAzurongUpgradeKeys,
          keys::kWeatUpgradeKeys, keys::kWoodUpgradeKeys, keys::kTenkaidoTrainingKeys, keys::kShirotsoTrainingKeys,
          keys::kMisakiTrainingKeys, keys::kAzurongTrainingKeys}) {
        s.set_int(k.flag, 1);
        s.set_string(k.end_time, end);
        s.set_string(k.last_save, saved);
    }
    // A training order also carries an amount, 40 for each of the four.
    for (auto order : {keys::kTrainingTenkaidoNow, keys::kTrainingShirotsoNow, keys::kTrainingMisakiNow,
                       keys::kTrainingAzurongNow}) {
        s.set_float(order, 40);
    }
}

// The same player holding `n` kinds of item (ids item_1.. item_n, a few of each).
inline void many_items(engine::PreferenceStore& s, int n) {
    std::string text = R"({"items":[)";
    for (int i = 1; i <= n; ++i) {
        // The comma goes before every entry but the first, so the list has no trailing one, and n
        // = 0 gives an empty list.
        if (i > 1) text += ',';
        const std::string k = std::to_string(i);
        // Types cycle through 1 to 4 and quantities through 1 to 7: item 9 gets Type1 and quantity
        // 3.
        text += R"({"itemID":"item_)" + k + R"(","itemName":"Item)" + k + R"(","itemType":"Type)" +
                std::to_string((i - 1) % 4 + 1) + R"(","quantity":)" + std::to_string(i % 7 + 1) + "}";
    }
    text += "]}";
    s.set_string(keys::kInventoryData, text);
}

}  // namespace bench
