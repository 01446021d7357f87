#pragma once

#include "game/saved/keys.h"
#include "game/timers/activity_countdown.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// What tells one building's upgrade countdown from another's.
struct UpgradeCountdownRow {
    CountdownRow countdown;
    // The duration of the first upgrade (level 0 to 1); later ones come from the level table.
    float first_upgrade_seconds;
};

inline constexpr UpgradeCountdownRow kAzurongUpgradeCountdown{
    {"upgradeAzurongBuildingCountdown", keys::kAzurongUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 50};
inline constexpr UpgradeCountdownRow kMisakiUpgradeCountdown{
    {"upgradeMisakiBuildingCountdown", keys::kMisakiUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 30};
inline constexpr UpgradeCountdownRow kShirotsoUpgradeCountdown{
    {"upgradeShirotsoBuildingCountdown", keys::kShirotsoUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 50};
inline constexpr UpgradeCountdownRow kWeatUpgradeCountdown{
    {"upgradeWeatBuildingCountdown", keys::kWeatUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 10};
inline constexpr UpgradeCountdownRow kWoodUpgradeCountdown{
    {"upgradeWoodBuildingCountdown", keys::kWoodUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 30};
inline constexpr UpgradeCountdownRow kTenkaidoUpgradeCountdown{
    {"upgradeTenkaidoBuildingCountdown", keys::kTenkaidoUpgradeKeys, CountdownLabel::hours_minutes_seconds}, 50};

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
    explicit BuildingUpgradeCountdown(const UpgradeCountdownRow& row);
    void finish_steps() override;

private:
    UpgradeCountdownRow upgrade_row_;
};

class upgradeAzurongBuildingCountdown final : public BuildingUpgradeCountdown {
public:
    upgradeAzurongBuildingCountdown() : BuildingUpgradeCountdown(kAzurongUpgradeCountdown) {}
};

class upgradeMisakiBuildingCountdown final : public BuildingUpgradeCountdown {
public:
    upgradeMisakiBuildingCountdown() : BuildingUpgradeCountdown(kMisakiUpgradeCountdown) {}
};

class upgradeShirotsoBuildingCountdown final : public BuildingUpgradeCountdown {
public:
    upgradeShirotsoBuildingCountdown() : BuildingUpgradeCountdown(kShirotsoUpgradeCountdown) {}
};

class upgradeWeatBuildingCountdown final : public BuildingUpgradeCountdown {
public:
    upgradeWeatBuildingCountdown() : BuildingUpgradeCountdown(kWeatUpgradeCountdown) {}
};

class upgradeWoodBuildingCountdown final : public BuildingUpgradeCountdown {
public:
    upgradeWoodBuildingCountdown() : BuildingUpgradeCountdown(kWoodUpgradeCountdown) {}
};

class upgradeTenkaidoBuildingCountdown final : public BuildingUpgradeCountdown {
public:
    upgradeTenkaidoBuildingCountdown() : BuildingUpgradeCountdown(kTenkaidoUpgradeCountdown) {}
};

}  // namespace game
