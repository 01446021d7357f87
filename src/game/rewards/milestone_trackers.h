#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "game/rewards/reward_system.h"
#include "game/rules/building_table.h"
#include "game/troops/barracks_managers.h"

namespace engine {
class GameObject;
}

namespace game {

// Counts the completed upgrades of one building and grants that building's rewards every
// `countToReward` upgrades. The scene sets exactly one of the six building flags; the building
// table gives each building's key prefix and rewards.
class BuildingUpgradeTracker final : public engine::Component {
public:
    RewardSystem* rewardSystem = nullptr;
    std::int32_t upgradeCount = 0;
    std::int32_t countToReward = 0;

    // Which building it counts (the scene sets one flag) and every building's reward popup, by
    // building type; the game's names of the six are references into them.
    std::array<bool, kBuildingTypeCount> flags{};
    std::array<engine::GameObject*, kBuildingTypeCount> popups{};
    bool& tenkaidoReward = flags[building_index(BuildingType::Tenkaido)];
    bool& shirotsoReward = flags[building_index(BuildingType::Shirotso)];
    bool& misakirReward = flags[building_index(BuildingType::Misaki)];
    bool& azurongReward = flags[building_index(BuildingType::Azurong)];
    bool& woodReward = flags[building_index(BuildingType::Wood)];
    bool& wheatReward = flags[building_index(BuildingType::Weat)];
    engine::GameObject*& tenkaidoRMenu = popups[building_index(BuildingType::Tenkaido)];
    engine::GameObject*& shirotsoRMenu = popups[building_index(BuildingType::Shirotso)];
    engine::GameObject*& misakiRMenu = popups[building_index(BuildingType::Misaki)];
    engine::GameObject*& azurongRmenu = popups[building_index(BuildingType::Azurong)];
    engine::GameObject*& woodRmenu = popups[building_index(BuildingType::Wood)];
    engine::GameObject*& wheatRMenu = popups[building_index(BuildingType::Weat)];

    void on_create() override;
    // Called by the building's upgrade countdown once an upgrade has finished.
    void OnBuildingUpgraded();

    const std::string& key() const { return upgradeKey; }

    bool& building_flag(BuildingType type) { return flags[building_index(type)]; }
    engine::GameObject*& popup_of(BuildingType type) { return popups[building_index(type)]; }

private:
    std::string upgradeKey;
};

// The troop totals that grant a reward when passed; the same for every troop type.
inline constexpr std::array<std::int32_t, 27> kTroopMilestones{
    20,   50,   70,   100,  200,  300,  400,  500,  700,  900,  1200, 1400, 1500, 1700,
    2000, 2400, 2800, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000};

// A troop total as a whole count: cut toward minus infinity, held inside the 32-bit range (a
// broken total, NaN included, must not turn into an arbitrary count).
std::int32_t whole_troops(float total);

// The mechanism of the four troop training trackers: once a second it looks at the barracks'
// troop total (`Total_Tenkaido_troops`, the name the field has in every manager) and grants one
// reward for every milestone passed since the last rise it saw.
class TroopTrainingTrackerBase : public engine::Component {
public:
    BarracksManager* troopBuilding = nullptr;
    RewardSystem* rewardSystem = nullptr;
    std::int32_t lastCheckedTroopCount = 0;
    engine::GameObject* RewardMenu = nullptr;

    void on_create() override;
    void CheckTroopTrainingProgress();

    const std::string& key() const { return troopCountKey; }

protected:
    explicit TroopTrainingTrackerBase(TroopType type);

private:
    // The barracks' troop total, or null when troopBuilding is not set.
    const float* troop_total() const {
        return troopBuilding != nullptr ? &troopBuilding->Total_Tenkaido_troops : nullptr;
    }

    const BarracksTableRow& row_;
    std::string troopCountKey;
    std::vector<std::int32_t> milestones;
};

template <TroopType Type>
class TroopTrainingTrackerOf final : public TroopTrainingTrackerBase {
public:
    TroopTrainingTrackerOf() : TroopTrainingTrackerBase(Type) {}
};

using TroopTrainingTracker = TroopTrainingTrackerOf<TroopType::Tenkaido>;
using TroopTrainingTracker1 = TroopTrainingTrackerOf<TroopType::Shirotso>;
using TroopTrainingTracker2 = TroopTrainingTrackerOf<TroopType::Misaki>;
using TroopTrainingTracker3 = TroopTrainingTrackerOf<TroopType::Azurong>;

}  // namespace game
