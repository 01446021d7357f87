/*
 * Turns finished upgrades and trained troops into rewards, each tracker keeping its progress in
 * the saved game under a table prefix joined to its object's name. The upgrade tracker is driven
 * by calls, one per finished upgrade, while the troop tracker polls a running total on a timer
 * that on_create starts. Both must run on_create first, since it builds the key and loads the
 * earlier progress. Rewards go out through the RewardSystem, followed by a popup.
 */
#include "game/rewards/milestone_trackers.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/saturate.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/rules/keys.h"

namespace game {

namespace {

// Callers give the reward first, so when require turns the popup down only the display is skipped.
void show_popup(const engine::Component& self, engine::GameObject* popup, std::string_view class_name,
                std::string_view field) {
    if (require(self, popup, class_name, field)) popup->show();
}

// The game's names of the popup fields, for log lines; a building without one is named by its
// level's class.
std::string popup_field_name(BuildingType type) {
    static constexpr std::pair<BuildingType, std::string_view> kNames[] = {
        {BuildingType::Tenkaido, "tenkaidoRMenu"}, {BuildingType::Shirotso, "shirotsoRMenu"},
        {BuildingType::Misaki, "misakiRMenu"},     {BuildingType::Azurong, "azurongRmenu"},
        {BuildingType::Wood, "woodRmenu"},         {BuildingType::Weat, "wheatRMenu"},
    };
    for (const auto& [t, name] : kNames) {
        if (t == type) return std::string(name);
    }
    // All six current types are in kNames, so only a type added without a name gets here.
    return "popup of " + std::string(building_row(type).level.class_name);
}

}  // namespace

void BuildingUpgradeTracker::on_create() {
    // A later set flag replaces the key of an earlier one.
    for (const BuildingTableRow& b : kBuildingTable) {
        // Nothing separates prefix and name: a Shirotso tracker on "Hall" uses
        // "Building_UpgradeCount_2Hall". Renaming the object therefore starts a fresh count.
        if (building_flag(b.type)) upgradeKey = std::string(b.tracker.key_prefix) + game_object().name();
    }
    // With no flag there is no key: nothing to read, and nothing is ever written.
    if (!upgradeKey.empty()) upgradeCount = world().store().get_int(upgradeKey, 0);
}

void BuildingUpgradeTracker::OnBuildingUpgraded() {
    // A tampered save at the top of the range stays there rather than wrapping negative.
    upgradeCount = engine::saturating_add(upgradeCount, std::int32_t{1});
    // Saved before the reward test, so upgrades between two rewards survive a restart.
    if (!upgradeKey.empty()) {
        auto& store = world().store();
        store.set_int(upgradeKey, upgradeCount);
        store.save();
    }
    auto& log = world().log();
    const std::string& name = game_object().name();
    const std::string count = std::to_string(upgradeCount);
    log.info(name + " upgraded " + count + " times.");

    // The zero test must come first, as it guards the remainder. With countToReward 3, upgrade 6
    // is rewarded and upgrade 7 returns here.
    if (countToReward == 0 || static_cast<std::int64_t>(upgradeCount) % countToReward != 0) return;
    log.info(name + " reached " + count + " upgrades, rewarding player...");
    if (rewardSystem == nullptr) {
        log.error("RewardSystem not assigned to BuildingUpgradeTracker.");
        return;
    }
    for (const BuildingTableRow& b : kBuildingTable) {
        if (!building_flag(b.type)) continue;
        // Misaki's row holds item 7 and an empty reward, which Give ignores.
        for (Reward reward : b.tracker.rewards) rewardSystem->Give(reward);
        show_popup(*this, popup_of(b.type), "BuildingUpgradeTracker", popup_field_name(b.type));
    }
}

std::int32_t whole_troops(float total) {
    // 12.9 gives 12 and -0.5 gives -1.
    return engine::saturating_cast<std::int32_t>(std::floor(static_cast<double>(total)));
}

TroopTrainingTrackerBase::TroopTrainingTrackerBase(TroopType type)
    : row_(barracks_row(type)), milestones(kTroopMilestones.begin(), kTroopMilestones.end()) {}

void TroopTrainingTrackerBase::on_create() {
    auto& log = world().log();
    if (troop_total() == nullptr) {
        log.error("TroopTrainingTracker: No TroopBuilding assigned!");
        return;
    }
    if (rewardSystem == nullptr) {
        log.error("TroopTrainingTracker: No RewardSystem assigned!");
        return;
    }
    // Set only after both checks, because an empty key marks a tracker that never started.
    troopCountKey = std::string(row_.troops_trained_prefix) + game_object().name();
    lastCheckedTroopCount = world().store().get_int(troopCountKey, 0);
    invoke_repeating([this] { CheckTroopTrainingProgress(); }, 1.0, 1.0);
}

void TroopTrainingTrackerBase::CheckTroopTrainingProgress() {
    const float* total = troop_total();
    // Only reachable by a direct call on a tracker that never started its checks.
    if (total == nullptr || troopCountKey.empty()) return;
    const std::int32_t current = whole_troops(*total);
    // The stored count is a high-water mark: falling from 120 to 80 and climbing back to 110
    // grants nothing again.
    if (current <= lastCheckedTroopCount) return;

    auto& log = world().log();
    log.info("Total troops trained: " + std::to_string(current));
    for (std::int32_t m : milestones) {
        // Open below, closed above: going from 40 to 75 grants 50 and 70, and the next check at 75
        // grants neither.
        if (lastCheckedTroopCount < m && m <= current) {
            log.info("Troop training milestone reached: " + std::to_string(m) + ", rewarding player...");
            if (rewardSystem != nullptr) {
                rewardSystem->Give(row_.troop_reward);
                show_popup(*this, RewardMenu, "TroopTrainingTracker", "RewardMenu");
            }
        }
    }
    // Moved only after the loop, which compares every milestone with the old count.
    lastCheckedTroopCount = current;
    auto& store = world().store();
    store.set_int(troopCountKey, lastCheckedTroopCount);
    store.save();
}

}  // namespace game
