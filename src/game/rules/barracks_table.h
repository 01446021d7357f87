#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/rules/countdown_row.h"
#include "game/rules/keys.h"
#include "game/rules/reward.h"

namespace game {

// The four troop types, one barracks each, in the game's order. Every table and every field
// array of the barracks is indexed by it.
enum class TroopType { Tenkaido, Shirotso, Misaki, Azurong };
inline constexpr std::size_t kTroopTypeCount = 4;
inline constexpr std::array<TroopType, kTroopTypeCount> kTroopTypes{TroopType::Tenkaido, TroopType::Shirotso,
                                                                    TroopType::Misaki, TroopType::Azurong};

constexpr std::size_t troop_index(TroopType type) { return static_cast<std::size_t>(type); }

// What tells one barracks from another in each of its components. Class names are for log lines.
// What its building shares with the wheat and wood buildings (level, upgrade, upgrade tracker) is
// in the building table (rules/building_table.h).
struct BarracksTableRow {
    TroopType type;
    std::string_view name;  // "Tenkaido": the first word of its fields' names
    // <Type>_Manager
    std::string_view manager_class;
    keys::TroopKeys troop_keys;
    bool logs_slider;  // only the Tenkaido manager writes "Slider" when its slider moves
    // <Type>_Building
    std::string_view building_class;
    // Train<Type>TroopsCountdown
    CountdownRow training;
    float seconds_per_troop;
    // Its troop training tracker: key prefix and the reward of each milestone.
    std::string_view troops_trained_prefix;
    Reward troop_reward;
};

inline constexpr std::array<BarracksTableRow, kTroopTypeCount> kBarracksTable{{
    {TroopType::Tenkaido, "Tenkaido", "Tenkaido_Manager", keys::kTenkaidoTroopKeys, true, "Tenkaido_Building",
     {"TrainTenkaidoTroopsCountdown", keys::kTenkaidoTrainingKeys, CountdownLabel::hours_minutes_seconds}, 5.0f,
     keys::kTroopsTrainedPrefixTenkaido, Reward{1}},
    {TroopType::Shirotso, "Shirotso", "Shirotso_Manager", keys::kShirotsoTroopKeys, false, "Shirotso_Building",
     {"TrainShirotsoTroopsCountdown", keys::kShirotsoTrainingKeys, CountdownLabel::hours_minutes_seconds}, 6.0f,
     keys::kTroopsTrainedPrefixShirotso, Reward{2}},
    {TroopType::Misaki, "Misaki", "Misaki_Manager", keys::kMisakiTroopKeys, false, "Misaki_Building",
     {"TrainMisakiTroopsCountdown", keys::kMisakiTrainingKeys, CountdownLabel::hours_minutes_seconds}, 4.0f,
     keys::kTroopsTrainedPrefixMisaki, Reward{3}},
    {TroopType::Azurong, "Azurong", "Azurong_Manager", keys::kAzurongTroopKeys, false, "Azurong_Building",
     {"TrainAzurongTroopsCountdown", keys::kAzurongTrainingKeys, CountdownLabel::hours_minutes_seconds}, 5.0f,
     keys::kTroopsTrainedPrefixAzurong, Reward{13}},
}};

constexpr bool rows_in_type_order() {
    for (std::size_t i = 0; i < kTroopTypeCount; ++i) {
        if (kBarracksTable[i].type != kTroopTypes[i] || troop_index(kTroopTypes[i]) != i) return false;
    }
    return true;
}
static_assert(kBarracksTable.size() == kTroopTypeCount && rows_in_type_order(), "one row per troop type, in order");

constexpr const BarracksTableRow& barracks_row(TroopType type) { return kBarracksTable[troop_index(type)]; }

// One value for each barracks, by troop type. A component's fields named after one barracks are
// references into such an array, so the mechanism loops over the types.
template <class T>
using PerTroop = std::array<T, kTroopTypeCount>;

// A field of a component and its name (for log lines).
template <class Class, class Field>
struct FieldOf {
    Field Class::*member;
    std::string_view name;
};

}  // namespace game
