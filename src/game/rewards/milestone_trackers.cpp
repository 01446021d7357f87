#include "game/rewards/milestone_trackers.h"

#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/saved/keys.h"

namespace game {

namespace {

// One building of the upgrade tracker: its flag, key prefix, rewards in call order and popup.
struct TrackedBuilding {
    bool BuildingUpgradeTracker::*flag;
    std::string_view prefix;
    std::array<Reward, 2> rewards;  // the second may be empty
    engine::GameObject* BuildingUpgradeTracker::*popup;
    std::string_view popup_field;
};

using T = BuildingUpgradeTracker;
using R = RewardSystem;

constexpr std::array<TrackedBuilding, 6> kTrackedBuildings{{
    {&T::tenkaidoReward, keys::kUpgradeCountPrefixTenkaido, {&R::RewardItem4, &R::RewardItem11}, &T::tenkaidoRMenu,
     "tenkaidoRMenu"},
    {&T::shirotsoReward, keys::kUpgradeCountPrefixShirotso, {&R::RewardItem5, &R::RewardItem6}, &T::shirotsoRMenu,
     "shirotsoRMenu"},
    {&T::misakirReward, keys::kUpgradeCountPrefixMisaki, {&R::RewardItem7, nullptr}, &T::misakiRMenu, "misakiRMenu"},
    {&T::azurongReward, keys::kUpgradeCountPrefixAzurong, {&R::RewardItem8, &R::RewardItem12}, &T::azurongRmenu,
     "azurongRmenu"},
    {&T::woodReward, keys::kUpgradeCountPrefixWood, {&R::RewardItem9, nullptr}, &T::woodRmenu, "woodRmenu"},
    {&T::wheatReward, keys::kUpgradeCountPrefixWeat, {&R::RewardItem10, nullptr}, &T::wheatRMenu, "wheatRMenu"},
}};

void show_popup(const engine::Component& self, engine::GameObject* popup, std::string_view class_name,
                std::string_view field) {
    if (require(self, popup, class_name, field)) popup->show();
}

}  // namespace

void BuildingUpgradeTracker::on_create() {
    // A later set flag replaces the key of an earlier one.
    for (const TrackedBuilding& b : kTrackedBuildings) {
        if (this->*b.flag) upgradeKey = std::string(b.prefix) + game_object().name();
    }
    // With no flag there is no key: nothing to read, and nothing is ever written.
    if (!upgradeKey.empty()) upgradeCount = world().store().get_int(upgradeKey, 0);
}

void BuildingUpgradeTracker::OnBuildingUpgraded() {
    // A tampered save at the top of the range stays there rather than wrapping negative.
    if (upgradeCount < std::numeric_limits<std::int32_t>::max()) ++upgradeCount;
    if (!upgradeKey.empty()) {
        auto& store = world().store();
        store.set_int(upgradeKey, upgradeCount);
        store.save();
    }
    auto& log = world().log();
    const std::string& name = game_object().name();
    const std::string count = std::to_string(upgradeCount);
    log.info(name + " upgraded " + count + " times.");

    if (countToReward == 0 || static_cast<std::int64_t>(upgradeCount) % countToReward != 0) return;
    log.info(name + " reached " + count + " upgrades, rewarding player...");
    if (rewardSystem == nullptr) {
        log.error("RewardSystem not assigned to BuildingUpgradeTracker.");
        return;
    }
    for (const TrackedBuilding& b : kTrackedBuildings) {
        if (!(this->*b.flag)) continue;
        for (Reward reward : b.rewards) {
            if (reward != nullptr) (rewardSystem->*reward)();
        }
        show_popup(*this, this->*b.popup, "BuildingUpgradeTracker", b.popup_field);
    }
}

std::int32_t whole_troops(float total) {
    if (std::isnan(total)) return 0;
    const double down = std::floor(static_cast<double>(total));
    if (down <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (down >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(down);
}

TroopTrainingTrackerBase::TroopTrainingTrackerBase(const TroopTrackerRow& row)
    : row_(row), milestones(kTroopMilestones.begin(), kTroopMilestones.end()) {}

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
    troopCountKey = std::string(row_.key_prefix) + game_object().name();
    lastCheckedTroopCount = world().store().get_int(troopCountKey, 0);
    invoke_repeating([this] { CheckTroopTrainingProgress(); }, 1.0, 1.0);
}

void TroopTrainingTrackerBase::CheckTroopTrainingProgress() {
    const float* total = troop_total();
    // Only reachable by a direct call on a tracker that never started its checks.
    if (total == nullptr || troopCountKey.empty()) return;
    const std::int32_t current = whole_troops(*total);
    if (current <= lastCheckedTroopCount) return;

    auto& log = world().log();
    log.info("Total troops trained: " + std::to_string(current));
    for (std::int32_t m : milestones) {
        if (lastCheckedTroopCount < m && m <= current) {
            log.info("Troop training milestone reached: " + std::to_string(m) + ", rewarding player...");
            if (rewardSystem != nullptr) {
                (rewardSystem->*row_.reward)();
                show_popup(*this, RewardMenu, "TroopTrainingTracker", "RewardMenu");
            }
        }
    }
    lastCheckedTroopCount = current;
    auto& store = world().store();
    store.set_int(troopCountKey, lastCheckedTroopCount);
    store.save();
}

}  // namespace game
