#pragma once

#include "game/rules/building_table.h"
#include "game/timers/activity_countdown.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// The countdown of one building's upgrade. Started (and paid for, in wood) by the upgrade menu's
// confirm button; when it ends, even across a restart, it credits the upgrade's power, plays the
// upgrade sound, raises the building's level and tells the building's milestone tracker. Its
// in-progress flag is read at creation, the restore runs at start (ActivityCountdown), so a
// running upgrade's remaining time replaces the next-upgrade duration the level wrote at creation.
class BuildingUpgradeCountdown : public ActivityCountdown {
public:
    engine::GameObject* TenkaidoUpgradeBuilding = nullptr;  // carries the building's level component
    engine::GameObject* weat = nullptr;                     // carries the wood store, despite its name
    engine::GameObject* woodCost = nullptr;                 // carries the building's price holder
    engine::GameObject* PlayerPower = nullptr;              // carries the power store
    engine::GameObject* upgradeBuildingReward = nullptr;    // carries the BuildingUpgradeTracker
    engine::AudioSource* UpgradeSFX = nullptr;

    // Bound to the upgrade menu's confirm button, which is only clickable while the price can be paid.
    void startTraingOrder();

    const UpgradeCountdownRow& upgrade_row() const { return upgrade_row_; }

protected:
    explicit BuildingUpgradeCountdown(BuildingType type);
    void finish_steps() override;

private:
    const UpgradeCountdownRow& upgrade_row_;
};

// One building's upgrade countdown: the mechanism with its building's row.
template <BuildingType Type>
class UpgradeCountdownOf final : public BuildingUpgradeCountdown {
public:
    UpgradeCountdownOf() : BuildingUpgradeCountdown(Type) {}
};

using upgradeAzurongBuildingCountdown = UpgradeCountdownOf<BuildingType::Azurong>;
using upgradeMisakiBuildingCountdown = UpgradeCountdownOf<BuildingType::Misaki>;
using upgradeShirotsoBuildingCountdown = UpgradeCountdownOf<BuildingType::Shirotso>;
using upgradeWeatBuildingCountdown = UpgradeCountdownOf<BuildingType::Weat>;
using upgradeWoodBuildingCountdown = UpgradeCountdownOf<BuildingType::Wood>;
using upgradeTenkaidoBuildingCountdown = UpgradeCountdownOf<BuildingType::Tenkaido>;

}  // namespace game
