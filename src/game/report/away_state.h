#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "game/rules/keys.h"

namespace engine {
class PreferenceStore;
}

// What the report of time away reads: the saved state before the game caught up with the time that
// passed, and again after. Only saved keys, so a crash reports the same as a quit.
namespace game {

// The key of our own that holds when the game last ran (ticks text), written every second while it
// runs and at every pause and quit.
inline constexpr std::string_view kLastSeenKey = "AwayReport.LastSeen";

// The activities the report follows, with the names the player knows them by.
struct AwayBuilding {
    std::string_view name;  // "Granary"
    std::string_view level_key;
    keys::CountdownKeys upgrade;
};
struct AwayBarracks {
    std::string_view name;  // "Tenkaido Barracks"
    keys::TroopKeys troops;
    keys::CountdownKeys training;
};
struct AwayField {
    std::string_view name;  // "Wheat field"
    keys::CountdownKeys regrow;
};
struct AwayRows {
    std::vector<AwayBuilding> buildings;
    std::vector<AwayBarracks> barracks;
    std::vector<AwayField> fields;
    std::array<std::string_view, 14> item_names{};  // item N at N - 1
};

// One activity as saved: running or not, and its end.
struct SavedActivity {
    bool running = false;
    std::optional<engine::Ticks> end;
};

struct AwaySnapshot {
    struct Building {
        std::int32_t level = 0;
        SavedActivity upgrade;
    };
    struct Barracks {
        float troops = 0;
        float order = 0;
        SavedActivity training;
    };
    struct Field {
        bool ready = false;
        std::optional<engine::Ticks> end;
    };
    std::vector<Building> buildings;
    std::vector<Barracks> barracks;
    std::vector<Field> fields;
    float power = 0;
    std::array<std::int32_t, 14> items{};  // held count of item N at N - 1
};

AwaySnapshot read_snapshot(const engine::PreferenceStore& store, const AwayRows& rows);

// "Wheat field is ready to harvest": a regrow's end, in the report and when told while away.
std::string ready_to_harvest_text(std::string_view field);

// "2 h 05 min", "12 min 30 s", "45 s", "3 d 4 h": a span for a sentence, to the second below an
// hour and to the minute above.
std::string span_text(double seconds);

// The report's lines, one a line: what finished (upgrades with the new level, orders with the troops
// added, fields now ready), the power gained, the rewards received, then what still runs with its
// time left at `now`. Empty when nothing ran.
std::vector<std::string> away_lines(const AwayRows& rows, const AwaySnapshot& before, const AwaySnapshot& after,
                                    engine::Ticks now, std::string_view group_separator);

}  // namespace game
