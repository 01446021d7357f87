#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/rules/barracks_table.h"
#include "game/rules/countdown_row.h"
#include "game/rules/keys.h"
#include "game/rules/level_tables.h"
#include "game/rules/reward.h"

namespace game {

// The six upgradable buildings: the four barracks first, in troop order, then the wood and the
// wheat building (the order of their upgrade counters, "_5" and "_6").
enum class BuildingType { Tenkaido, Shirotso, Misaki, Azurong, Wood, Weat };
inline constexpr std::size_t kBuildingTypeCount = 6;

constexpr std::size_t building_index(BuildingType type) { return static_cast<std::size_t>(type); }
constexpr BuildingType building_of(TroopType type) { return static_cast<BuildingType>(troop_index(type)); }

// Upgrade_<Building>_Building: what tells one building's level from another's.
struct BuildingLevelRow {
    std::string_view class_name;  // for log lines
    std::string_view level_key;
    const levels::LevelTable* table;
};

// upgrade<Building>BuildingCountdown: what tells one building's upgrade countdown from another's.
struct UpgradeCountdownRow {
    CountdownRow countdown;
    // The duration of the first upgrade (level 0 to 1); later ones come from the level table.
    float first_upgrade_seconds;
};

// The building's BuildingUpgradeTracker: its key prefix and its rewards in call order (the second
// may be empty).
struct UpgradeTrackerRow {
    std::string_view key_prefix;
    std::array<Reward, 2> rewards;
};

struct BuildingTableRow {
    BuildingType type;
    BuildingLevelRow level;
    UpgradeCountdownRow upgrade;
    UpgradeTrackerRow tracker;
};

inline constexpr std::array<BuildingTableRow, kBuildingTypeCount> kBuildingTable{{
    {BuildingType::Tenkaido,
     {"Upgrade_Tenkaido_Building", keys::kLevelTenkaido, &levels::kTenkaidoTable},
     {{"upgradeTenkaidoBuildingCountdown", keys::kTenkaidoUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 50},
     {keys::kUpgradeCountPrefixTenkaido, {Reward{4}, Reward{11}}}},
    {BuildingType::Shirotso,
     {"Upgrade_Shirotso_Building", keys::kLevelShirotso, &levels::kShirotsoTable},
     {{"upgradeShirotsoBuildingCountdown", keys::kShirotsoUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 50},
     {keys::kUpgradeCountPrefixShirotso, {Reward{5}, Reward{6}}}},
    {BuildingType::Misaki,
     {"Upgrade_Misaki_Building", keys::kLevelMisaki, &levels::kMisakiTable},
     {{"upgradeMisakiBuildingCountdown", keys::kMisakiUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 30},
     {keys::kUpgradeCountPrefixMisaki, {Reward{7}, Reward{}}}},
    {BuildingType::Azurong,
     {"Upgrade_Azurong_Building", keys::kLevelAzurong, &levels::kAzurongTable},
     {{"upgradeAzurongBuildingCountdown", keys::kAzurongUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 50},
     {keys::kUpgradeCountPrefixAzurong, {Reward{8}, Reward{12}}}},
    {BuildingType::Wood,
     {"Upgrade_Wood_Building", keys::kLevelWood, &levels::kWoodTable},
     {{"upgradeWoodBuildingCountdown", keys::kWoodUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 30},
     {keys::kUpgradeCountPrefixWood, {Reward{9}, Reward{}}}},
    {BuildingType::Weat,
     {"Upgrade_Weat_Building", keys::kLevelWeat, &levels::kWeatTable},
     {{"upgradeWeatBuildingCountdown", keys::kWeatUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 10},
     {keys::kUpgradeCountPrefixWeat, {Reward{10}, Reward{}}}},
}};

constexpr bool buildings_in_type_order() {
    for (std::size_t i = 0; i < kBuildingTypeCount; ++i) {
        if (building_index(kBuildingTable[i].type) != i) return false;
    }
    for (TroopType t : kTroopTypes) {
        if (building_index(building_of(t)) != troop_index(t)) return false;
    }
    return true;
}
static_assert(kBuildingTable.size() == kBuildingTypeCount && buildings_in_type_order(),
              "one row per building, in order, the barracks first");

constexpr const BuildingTableRow& building_row(BuildingType type) { return kBuildingTable[building_index(type)]; }

}  // namespace game
