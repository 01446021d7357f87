/*
 * Reads the saved buildings, barracks, fields, power and items into an AwaySnapshot, and turns the
 * difference between two snapshots into lines of text. read_snapshot fills its lists in the order
 * of the rows, and away_lines walks the rows and both snapshots by the same index, so both must
 * have been read with the same rows. Finished things become lines first; what is still running is
 * gathered apart and added at the end.
 */
#include "game/report/away_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/preference_store.h"
#include "engine/saturate.h"
#include "game/inventory/game_item.h"
#include "game/power/player_power.h"
#include "game/saved/time_codec.h"

namespace game {

namespace {

std::optional<engine::Ticks> saved_time(const engine::PreferenceStore& store, std::string_view key) {
    // An absent key ends here, before any parsing; a text that is there gives whatever parse_ticks
    // makes of it.
    if (!store.has_key(key)) return std::nullopt;
    return parse_ticks(store.get_string(key)).value;
}

SavedActivity saved_activity(const engine::PreferenceStore& store, const keys::CountdownKeys& k) {
    // Only a flag of exactly 1 counts as running. The end time is read whether the flag is set or
    // not.
    return {store.get_int(k.flag, 0) == 1, saved_time(store, k.end_time)};
}

// The item number of an id "item_N", 0 for any other id.
int item_number(std::string_view id) {
    // "item_4" gives 4, while "item_", "item_4a" and "item_99999999999" give 0, since all that
    // follows the prefix must be one number that fits an int. "item_-3" does give -3, so a caller
    // has to check the range.
    constexpr std::string_view kPrefix = "item_";
    if (id.substr(0, kPrefix.size()) != kPrefix) return 0;
    int n = 0;
    const char* first = id.data() + kPrefix.size();
    const char* last = id.data() + id.size();
    auto [end, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && end == last ? n : 0;
}

// NaN and the infinities have no whole number and count as 0; other values are rounded and held
// within the range of the integer.
std::int32_t whole(float v) { return std::isfinite(v) ? engine::saturating_round<std::int32_t>(v) : 0; }

// A count below 0 (a tampered save) says no more than 0 does.
std::string troops_text(std::int32_t n) { return std::to_string(std::max(n, 0)) + (n == 1 ? " troop" : " troops"); }

// ", 12 min 30 s left"; nothing when the save holds no end still ahead.
std::string left_text(const std::optional<engine::Ticks>& end, engine::Ticks now) {
    // An end equal to now counts as passed, so "0 s left" appears only in the last part of a
    // second.
    if (!end || *end <= now) return {};
    return ", " + span_text(static_cast<double>(*end - now) / static_cast<double>(engine::kTicksPerSecond)) + " left";
}

}  // namespace

AwaySnapshot read_snapshot(const engine::PreferenceStore& store, const AwayRows& rows) {
    AwaySnapshot s;
    for (const AwayBuilding& b : rows.buildings) {
        s.buildings.push_back({store.get_int(b.level_key, 0), saved_activity(store, b.upgrade)});
    }
    for (const AwayBarracks& b : rows.barracks) {
        s.barracks.push_back(
            {store.get_float(b.troops.total, 0), store.get_float(b.troops.order, 0), saved_activity(store, b.training)});
    }
    for (const AwayField& f : rows.fields) {
        // Here 1 means that the field is ready, whereas saved_activity takes 1 as running.
        s.fields.push_back({store.get_int(f.regrow.flag, 0) == 1, saved_time(store, f.regrow.end_time)});
    }
    s.power = store.get_float(keys::kTotalPower, 0);
    std::string error;
    // An inventory text that cannot be read leaves s.items as it was, and the rest of the snapshot
    // is still used.
    if (auto data = InventoryData::from_json_text(store.get_string(keys::kInventoryData), error)) {
        for (const GameItem& item : data->items) {
            const int n = item_number(item.itemID);
            // Item N goes to index N - 1, and numbers outside the array are passed over. If two
            // entries share an id, the quantity of the later one stands.
            if (n >= 1 && n <= static_cast<int>(s.items.size())) s.items[static_cast<std::size_t>(n - 1)] = item.quantity;
        }
    }
    return s;
}

std::string ready_to_harvest_text(std::string_view field) { return std::string(field) + " is ready to harvest"; }

std::string span_text(double seconds) {
    // Parts of a second are cut off, and a negative or NaN span becomes 0.
    const long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
    // 90061 seconds split into 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second.
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, secs = total % 60;
    auto two = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // The largest unit that is not 0 is shown with the one below it: 90061 gives "1 d 1 h", 3900
    // gives "1 h 05 min" and 750 gives "12 min 30 s".
    if (days > 0) return std::to_string(days) + " d " + std::to_string(hours) + " h";
    if (hours > 0) return std::to_string(hours) + " h " + two(minutes) + " min";
    if (minutes > 0) return std::to_string(minutes) + " min " + two(secs) + " s";
    return std::to_string(secs) + " s";
}

std::vector<std::string> away_lines(const AwayRows& rows, const AwaySnapshot& before, const AwaySnapshot& after,
                                    engine::Ticks now, std::string_view group_separator) {
    std::vector<std::string> lines;
    std::vector<std::string> running;
    for (std::size_t i = 0; i < rows.buildings.size(); ++i) {
        const auto& b = before.buildings[i];
        const auto& a = after.buildings[i];
        const std::string name(rows.buildings[i].name);
        // The level shown is one above the stored one.
        if (a.level > b.level) {
            // A stored level going from 2 to 3 reads "reached level 4", and several levels gained
            // make one line. Raising a negative level to 0 keeps the number shown at 1 or more,
            // and the saturating add keeps the highest level from wrapping.
            const std::int32_t shown = engine::saturating_add(std::max(a.level, std::int32_t{0}), std::int32_t{1});
            lines.push_back(name + " reached level " + std::to_string(shown));
        }
        // Not tied to the line above: a building that finished one upgrade and is in the next gets
        // both lines.
        if (a.upgrade.running) running.push_back(name + " upgrade" + left_text(a.upgrade.end, now));
    }
    for (std::size_t i = 0; i < rows.barracks.size(); ++i) {
        const auto& b = before.barracks[i];
        const auto& a = after.barracks[i];
        const std::string name(rows.barracks[i].name);
        // Each total is rounded before the subtraction, so going from 10.4 to 12.6 counts as 13 -
        // 10 = 3 troops. A drop gives a number below 0 and no line.
        const std::int32_t added = engine::saturating_sub(whole(a.troops), whole(b.troops));
        if (added > 0) lines.push_back(name + " trained " + troops_text(added));
        if (a.training.running) {
            running.push_back(name + " training " + troops_text(whole(a.order)) + left_text(a.training.end, now));
        }
    }
    for (std::size_t i = 0; i < rows.fields.size(); ++i) {
        const std::string name(rows.fields[i].name);
        // Only the change to ready is told; a field that was ready in both snapshots gets no line.
        if (after.fields[i].ready && !before.fields[i].ready) lines.push_back(ready_to_harvest_text(name));
        if (!after.fields[i].ready) running.push_back(name + " regrowing" + left_text(after.fields[i].end, now));
    }
    // The gain is what gets formatted, so its size decides the form: 5000 to 5150 is written from
    // 150, without grouping.
    if (after.power > before.power) lines.push_back("Power +" + power_text(after.power - before.power, group_separator));
    std::string rewards;
    for (std::size_t i = 0; i < after.items.size(); ++i) {
        // Going from 2 to 5 adds the name with " x3", a gain of 1 adds the name alone, and an item
        // that was used up is passed over.
        const std::int32_t got = engine::saturating_sub(after.items[i], before.items[i]);
        if (got <= 0) continue;
        if (!rewards.empty()) rewards += ", ";
        rewards += std::string(rows.item_names[i]);
        if (got > 1) rewards += " x" + std::to_string(got);
    }
    if (!rewards.empty()) lines.push_back("Rewards received: " + rewards);
    // Coming last, these are the first to be dropped when the report has fewer labels than lines.
    // One of them is enough to make a report even if nothing was finished.
    for (const std::string& r : running) lines.push_back("Still running: " + r);
    return lines;
}

}  // namespace game
