/*
 * Maps each troop type to six functions, each of which adds one concrete component to a game
 * object and hands it back as its shared base class. barracks_classes builds a row from add_member
 * instantiations, and classes_of picks the row by troop_index. Looking a row up creates nothing; a
 * component appears when one of the row's functions is called, and each call may name a different
 * object.
 */
#pragma once

#include <array>

#include "engine/game_object.h"
#include "game/buildings/building_levels.h"
#include "game/buildings/building_selection.h"
#include "game/rewards/milestone_trackers.h"
#include "game/timers/training_countdowns.h"
#include "game/timers/upgrade_countdowns.h"
#include "game/troops/barracks_managers.h"
#include "game/troops/barracks_table.h"

namespace game {

// The classes of one barracks' components. A scene adds a barracks' parts through this table, so
// that it names no class of any one barracks.
struct BarracksClasses {
    BarracksManager& (*manager)(engine::GameObject&);
    BarracksBuilding& (*building)(engine::GameObject&);
    BarracksLevel& (*level)(engine::GameObject&);
    BuildingUpgradeCountdown& (*upgrade)(engine::GameObject&);
    TrainingCountdown& (*training)(engine::GameObject&);
    TroopTrainingTrackerBase& (*troop_tracker)(engine::GameObject&);
};

// The result is Kind& rather than Member& because function pointers do not convert between return
// types: this way the adders of every barracks fit the same field.
template <class Member, class Kind>
Kind& add_member(engine::GameObject& object) {
    return object.add<Member>();
}

// The initialisers follow the field order of BarracksClasses. Swapping two of them fails to
// compile, since their return types differ, but a class of another barracks in a row compiles
// unnoticed.
template <class Manager, class Building, class Level, class Upgrade, class Training, class Tracker>
constexpr BarracksClasses barracks_classes() {
    return {&add_member<Manager, BarracksManager>,         &add_member<Building, BarracksBuilding>,
            &add_member<Level, BarracksLevel>,             &add_member<Upgrade, BuildingUpgradeCountdown>,
            &add_member<Training, TrainingCountdown>,      &add_member<Tracker, TroopTrainingTrackerBase>};
}

// By troop type.
inline constexpr std::array<BarracksClasses, kTroopTypeCount> kBarracksClasses{{
    barracks_classes<Tenkaido_Manager, Tenkaido_Building, Upgrade_Tenkaido_Building, upgradeTenkaidoBuildingCountdown,
                     TrainTenkaidoTroopsCountdown, TroopTrainingTracker>(),
    barracks_classes<Shirotso_Manager, Shirotso_Building, Upgrade_Shirotso_Building, upgradeShirotsoBuildingCountdown,
                     TrainShirotsoTroopsCountdown, TroopTrainingTracker1>(),
    barracks_classes<Misaki_Manager, Misaki_Building, Upgrade_Misaki_Building, upgradeMisakiBuildingCountdown,
                     TrainMisakiTroopsCountdown, TroopTrainingTracker2>(),
    barracks_classes<Azurong_Manager, Azurong_Building, Upgrade_Azurong_Building, upgradeAzurongBuildingCountdown,
                     TrainAzurongTroopsCountdown, TroopTrainingTracker3>(),
}};
static_assert(kBarracksClasses.size() == kTroopTypeCount, "one row per troop type");

// The row is found by position alone, so the rows must stand in troop_index order.
constexpr const BarracksClasses& classes_of(TroopType type) { return kBarracksClasses[troop_index(type)]; }

}  // namespace game
