/*
 * Builds a compile-time table with one row of function pointers per troop type, where each pointer
 * adds one concrete component to a game object and hands it back as its base class. A caller picks
 * a row with classes_of and then works through the base references alone.
 */
#pragma once

#include <array>
#include <utility>

#include "engine/game_object.h"
#include "game/buildings/building_levels.h"
#include "game/buildings/building_selection.h"
#include "game/rewards/milestone_trackers.h"
#include "game/training/training_countdowns.h"
#include "game/buildings/upgrade_countdowns.h"
#include "game/troops/barracks_managers.h"
#include "game/rules/barracks_table.h"

namespace game {

// How a scene adds each component of one barracks. Through this table a scene names no class of
// any one barracks, and a new troop type needs nothing here.
struct BarracksClasses {
    BarracksManager& (*manager)(engine::GameObject&);
    BarracksBuilding& (*building)(engine::GameObject&);
    BarracksLevel& (*level)(engine::GameObject&);
    BuildingUpgradeCountdown& (*upgrade)(engine::GameObject&);
    TrainingCountdown& (*training)(engine::GameObject&);
    TroopTrainingTrackerBase& (*troop_tracker)(engine::GameObject&);
};

// Member must derive from Kind, because the result of add converts implicitly to the base
// reference. Returning Kind gives the instantiations for different troop types one shared pointer
// type, which the table needs.
template <class Member, class Kind>
Kind& add_member(engine::GameObject& object) {
    return object.add<Member>();
}

template <TroopType Type>
constexpr BarracksClasses barracks_classes() {
    // The level and the upgrade countdown are keyed by building, the other four by troop type.
    constexpr BuildingType building = building_of(Type);
    return {&add_member<BarracksManagerOf<Type>, BarracksManager>,
            &add_member<BarracksBuildingOf<Type>, BarracksBuilding>,
            &add_member<BarracksLevelOf<building>, BarracksLevel>,
            &add_member<UpgradeCountdownOf<building>, BuildingUpgradeCountdown>,
            &add_member<TrainingCountdownOf<Type>, TrainingCountdown>,
            &add_member<TroopTrainingTrackerOf<Type>, TroopTrainingTrackerBase>};
}

template <std::size_t... I>
constexpr std::array<BarracksClasses, sizeof...(I)> all_barracks_classes(std::index_sequence<I...>) {
    return {barracks_classes<kTroopTypes[I]>()...};
}

// By troop type.
inline constexpr std::array<BarracksClasses, kTroopTypeCount> kBarracksClasses =
    all_barracks_classes(std::make_index_sequence<kTroopTypeCount>{});

constexpr const BarracksClasses& classes_of(TroopType type) { return kBarracksClasses[troop_index(type)]; }

}  // namespace game
