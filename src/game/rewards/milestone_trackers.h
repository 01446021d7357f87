#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "game/rewards/reward_system.h"
#include "game/saved/keys.h"
#include "game/troops/barracks_managers.h"

namespace engine {
class GameObject;
}

namespace game {

// Counts the completed upgrades of one building and grants that building's rewards every
// `countToReward` upgrades. The scene sets exactly one of the six building flags.
class BuildingUpgradeTracker final : public engine::Component {
public:
    RewardSystem* rewardSystem = nullptr;
    std::int32_t upgradeCount = 0;
    std::int32_t countToReward = 0;

    bool tenkaidoReward = false;
    bool shirotsoReward = false;
    bool misakirReward = false;
    bool azurongReward = false;
    bool woodReward = false;
    bool wheatReward = false;

    engine::GameObject* tenkaidoRMenu = nullptr;
    engine::GameObject* shirotsoRMenu = nullptr;
    engine::GameObject* misakiRMenu = nullptr;
    engine::GameObject* azurongRmenu = nullptr;
    engine::GameObject* woodRmenu = nullptr;
    engine::GameObject* wheatRMenu = nullptr;

    void on_create() override;
    // Called by the building's upgrade countdown once an upgrade has finished.
    void OnBuildingUpgraded();

    const std::string& key() const { return upgradeKey; }

private:
    std::string upgradeKey;
};

// The troop totals that grant a reward when passed; the same for every troop type.
inline constexpr std::array<std::int32_t, 27> kTroopMilestones{
    20,   50,   70,   100,  200,  300,  400,  500,  700,  900,  1200, 1400, 1500, 1700,
    2000, 2400, 2800, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000};

// What tells one troop tracker from another.
struct TroopTrackerRow {
    std::string_view key_prefix;
    Reward reward;
};

// A troop total as a whole count: cut toward minus infinity, held inside the 32-bit range (a
// broken total, NaN included, must not turn into an arbitrary count).
std::int32_t whole_troops(float total);

// The mechanism of the four troop training trackers: once a second it looks at the barracks'
// troop total and grants one reward for every milestone passed since the last rise it saw.
class TroopTrainingTrackerBase : public engine::Component {
public:
    RewardSystem* rewardSystem = nullptr;
    std::int32_t lastCheckedTroopCount = 0;
    engine::GameObject* RewardMenu = nullptr;

    void on_create() override;
    void CheckTroopTrainingProgress();

    const std::string& key() const { return troopCountKey; }

protected:
    explicit TroopTrainingTrackerBase(const TroopTrackerRow& row);
    // The barracks' troop total, or null when troopBuilding is not set.
    virtual const float* troop_total() const = 0;

private:
    TroopTrackerRow row_;
    std::string troopCountKey;
    std::vector<std::int32_t> milestones;
};

// Reads `Total_Tenkaido_troops`, the name the field has in every barracks manager.
template <class Manager>
class TroopTrainingTrackerOf : public TroopTrainingTrackerBase {
public:
    Manager* troopBuilding = nullptr;

protected:
    using TroopTrainingTrackerBase::TroopTrainingTrackerBase;
    const float* troop_total() const override {
        return troopBuilding != nullptr ? &troopBuilding->Total_Tenkaido_troops : nullptr;
    }
};

inline constexpr TroopTrackerRow kTenkaidoTroopTracker{keys::kTroopsTrainedPrefixTenkaido, &RewardSystem::RewardItem1};
inline constexpr TroopTrackerRow kShirotsoTroopTracker{keys::kTroopsTrainedPrefixShirotso, &RewardSystem::RewardItem2};
inline constexpr TroopTrackerRow kMisakiTroopTracker{keys::kTroopsTrainedPrefixMisaki, &RewardSystem::RewardItem3};
inline constexpr TroopTrackerRow kAzurongTroopTracker{keys::kTroopsTrainedPrefixAzurong, &RewardSystem::RewardItem13};

class TroopTrainingTracker final : public TroopTrainingTrackerOf<Tenkaido_Manager> {
public:
    TroopTrainingTracker() : TroopTrainingTrackerOf(kTenkaidoTroopTracker) {}
};

class TroopTrainingTracker1 final : public TroopTrainingTrackerOf<Shirotso_Manager> {
public:
    TroopTrainingTracker1() : TroopTrainingTrackerOf(kShirotsoTroopTracker) {}
};

class TroopTrainingTracker2 final : public TroopTrainingTrackerOf<Misaki_Manager> {
public:
    TroopTrainingTracker2() : TroopTrainingTrackerOf(kMisakiTroopTracker) {}
};

class TroopTrainingTracker3 final : public TroopTrainingTrackerOf<Azurong_Manager> {
public:
    TroopTrainingTracker3() : TroopTrainingTrackerOf(kAzurongTroopTracker) {}
};

}  // namespace game
