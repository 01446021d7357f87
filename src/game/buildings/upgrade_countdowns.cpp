#include "game/buildings/upgrade_countdowns.h"

#include <string>

#include "engine/game_object.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/buildings/building_levels.h"
#include "game/power/player_power.h"
#include "game/resources/cost_labels.h"
#include "game/resources/player_weat.h"
#include "game/rewards/milestone_trackers.h"

namespace game {

BuildingUpgradeCountdown::BuildingUpgradeCountdown(BuildingType type)
    : ActivityCountdown(building_row(type).upgrade.countdown, FlagRead::at_creation),
      upgrade_row_(building_row(type).upgrade) {}

void BuildingUpgradeCountdown::startTraingOrder() {
    const std::string_view name = countdown_row().class_name;
    // Everything the start needs is looked up before anything changes: a start that stopped
    // half-way would leave the upgrade marked as running with nothing to count down, or not paid.
    auto* wood = missing_.component_on<PlayerWood>(*this, weat, name, "weat");
    auto* price = missing_.component_on<::game::woodCost>(*this, woodCost, name, "woodCost");
    auto* level = missing_.component_on<BuildingLevel>(*this, TenkaidoUpgradeBuilding, name, "TenkaidoUpgradeBuilding");
    if (wood == nullptr || price == nullptr || level == nullptr) return;
    // At level 0 the countdown brings the first upgrade's duration; later the level placed it.
    const float duration = level->TenkaidoBuildingLevel == 0 ? upgrade_row_.first_upgrade_seconds : timeRemaining;
    if (!(duration > 0)) {
        // It would neither run down nor finish, and the overlay would block the menu for good.
        world().log().error(std::string(name) + ": no duration for the next upgrade; the upgrade was not started");
        return;
    }

    mark_running();
    show_timer_holder();
    show_overlay();
    wood->Totalwood -= upgrade_wood_price(price->woodCosting);
    wood->saveTotalMoney();
    timeRemaining = duration;
    store_end_in(timeRemaining);
}

// Each call is skipped alone when its reference is missing: the upgrade was paid for, so the
// level still rises even if, say, the sound is not wired.
void BuildingUpgradeCountdown::finish_steps() {
    const std::string_view name = countdown_row().class_name;
    hide_overlay();
    mark_idle();
    hide_timer_holder();
    if (auto* power = missing_.component_on<::game::PlayerPower>(*this, PlayerPower, name, "PlayerPower")) {
        power->saveTotalMoney();
    }
    if (missing_.check(*this, UpgradeSFX, name, "UpgradeSFX")) UpgradeSFX->play();
    if (auto* level = missing_.component_on<BuildingLevel>(*this, TenkaidoUpgradeBuilding, name, "TenkaidoUpgradeBuilding")) {
        level->upgradeTenkaidoBuilding();
    }
    if (auto* tracker =
            missing_.component_on<BuildingUpgradeTracker>(*this, upgradeBuildingReward, name, "upgradeBuildingReward")) {
        tracker->OnBuildingUpgraded();
    }
}

}  // namespace game
