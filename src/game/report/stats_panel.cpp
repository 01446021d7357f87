/*
 * Refresh builds the whole panel from the store, the clock and the inventory, and writes nothing
 * back. It makes the text lines first, then reads the samples once and finds each series' highest
 * value. The chart divides by those values and the legend states them, so the two must use the
 * same figures. Labels and the chart may be null, and each is then skipped.
 */
#include "game/report/stats_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/format.h"
#include "engine/line_chart.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/inventory/inventory.h"
#include "game/power/rivals.h"
#include "game/report/statistics.h"
#include "game/rules/barracks_table.h"
#include "game/rules/building_table.h"
#include "game/rules/keys.h"
#include "game/saved/time_codec.h"

namespace game {

namespace {

constexpr engine::Color kPowerLine{0.85f, 0.25f, 0.2f, 1};
constexpr engine::Color kWheatLine{0.85f, 0.62f, 0.1f, 1};
constexpr engine::Color kWoodLine{0.35f, 0.5f, 0.2f, 1};
// Items the starter pack gives: not rewards.
constexpr int kStarterItems = 3;

// Whole hours up to 47, then whole days: 47 hours give "47 hours ago" and 48 give "2 days ago". A
// span below one hour, or a negative one after the clock was set back, gives "this hour".
std::string ago(engine::Ticks span) {
    const long long hours = span / (3600 * engine::kTicksPerSecond);
    if (hours >= 48) return std::to_string(hours / 24) + " days ago";
    if (hours >= 1) return std::to_string(hours) + (hours == 1 ? " hour ago" : " hours ago");
    return "this hour";
}

}  // namespace

std::string played_for(long long seconds) {
    seconds = std::max(0LL, seconds);
    // Minutes are what is left after whole hours, with seconds dropped: 7500 seconds are 2 h and
    // 125 % 60 = 5, shown as "2 h 05 min".
    const long long h = seconds / 3600, m = seconds / 60 % 60;
    if (h == 0) return std::to_string(m) + " min";
    return std::to_string(h) + " h " + engine::format_two_digits(m) + " min";
}

void StatsPanel::Refresh() {
    engine::World& w = world();
    const engine::PreferenceStore& store = w.store();
    const std::string& sep = w.number_style().group_separator;
    // A damaged saved number, negative or not finite, is shown as 0.
    auto number = [&sep](float v) { return engine::format_grouped(std::isfinite(v) ? std::max(0.0f, v) : 0.0f, sep); };

    long long days = 0;
    if (const ParsedTicks founded = parse_ticks(store.get_string(keys::kFounded)); founded.ok()) {
        // Counts full spans of 24 hours, not calendar dates, so 47 hours after founding is still 1
        // day. An unreadable founding time leaves 0.
        days = std::max<long long>(0, (w.clock().utc_now() - *founded.value) / (86400 * engine::kTicksPerSecond));
    }
    int upgrades = 0;
    // The saved levels are added up as the count of upgrades: levels 3, 2 and 0 make 5. The sum
    // stops at the integer limit.
    for (const BuildingTableRow& b : kBuildingTable) upgrades = engine::saturating_add(upgrades, std::max(0, store.get_int(b.level.level_key)));
    std::string troops;
    for (TroopType t : kTroopTypes) {
        const BarracksTableRow& b = barracks_row(t);
        troops += (troops.empty() ? "" : ", ") + std::string(b.name) + " " +
                  number(store.get_float(b.troop_keys.total));
    }
    int items = 0;
    if (const Inventory* inventory = Inventory::Instance(w)) {
        for (const auto& [id, item] : inventory->GetInventory()) items = engine::saturating_add(items, item.quantity);
    }
    // The starter items come off only when the save says the pack was given, and the result never
    // drops below 0.
    const int rewards = std::max(0, items - (store.get_int(keys::kStarterPackGiven) != 0 ? kStarterItems : 0));
    const int best = store.get_int(keys::kBestRank);

    // The order here must match the order of the labels in lines, as texts are matched to them by
    // index.
    const std::string texts[kLineCount] = {
        "Time played: " + played_for(std::max(0, store.get_int(keys::kSecondsPlayed))),
        "Days since the empire was founded: " + std::to_string(days),
        "Wheat harvested: " + number(store.get_float(keys::kWheatHarvested)),
        "Wood harvested: " + number(store.get_float(keys::kWoodHarvested)),
        "Wheat spent: " + number(store.get_float(keys::kWheatSpent)) + ", wood spent: " +
            number(store.get_float(keys::kWoodSpent)),
        "Upgrades finished: " + std::to_string(upgrades),
        "Troops trained: " + troops,
        "Rewards received: " + std::to_string(rewards),
        "Best rank: " + (best > 0 ? std::to_string(best) + " of " + std::to_string(kRivals.size() + 1) : std::string("-")),
    };
    for (std::size_t i = 0; i < lines.size() && i < kLineCount; ++i) {
        if (lines[i] != nullptr) lines[i]->set_text(texts[i]);
    }

    const std::vector<StatsSample> samples = saved_samples(store);
    // Found even without a chart, because the legend needs them as well.
    float top[3] = {0, 0, 0};
    for (const StatsSample& s : samples) {
        top[0] = std::max(top[0], s.power), top[1] = std::max(top[1], s.wheat), top[2] = std::max(top[2], s.wood);
    }
    if (chart != nullptr) {
        chart->series = {{kPowerLine, {}}, {kWheatLine, {}}, {kWoodLine, {}}};
        for (const StatsSample& s : samples) {
            const float v[3] = {s.power, s.wheat, s.wood};
            // Each series fills the height by itself: wheat at 500 with a top of 2000 is drawn at
            // 0.25. A series whose top is 0 stays on the floor, which avoids dividing by zero.
            for (int k = 0; k < 3; ++k) chart->series[k].points.push_back(top[k] > 0 ? v[k] / top[k] : 0.0f);
        }
    }
    const char* names[3] = {"Power", "Wheat", "Wood"};
    for (std::size_t k = 0; k < legend.size() && k < 3; ++k) {
        if (legend[k] == nullptr) continue;
        legend[k]->set_text(std::string(names[k]) + ", up to " + number(top[k]));
        legend[k]->color = k == 0 ? kPowerLine : k == 1 ? kWheatLine : kWoodLine;
    }
    if (since != nullptr) {
        // The oldest sample comes first, so its age labels the chart's left end.
        since->set_text(samples.empty() ? "no samples yet" : ago(w.clock().utc_now() - samples.front().at));
    }
}

}  // namespace game
