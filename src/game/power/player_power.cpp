/*
 * Holds the player's power, raises it and shows it on a label. on_create loads the saved total, so
 * it has to come before the first gain; the gains here go through add, which changes the field and
 * the store together. add does not tell the leaderboard: UpdateScore hands it the new total.
 */
#include "game/power/player_power.h"

#include "engine/format.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/power/leaderboard.h"
#include "game/rules/keys.h"
#include "game/saved/saved_number.h"
#include "game/troops/barracks_managers.h"

namespace game {

namespace {
constexpr std::string_view kClass = "PlayerPower";
constexpr std::string_view kAddedAnimation = "WeatAddedAnimation";
}  // namespace

std::string power_text(float power, std::string_view group_separator) {
    if (power >= 1000) return engine::format_grouped(power, group_separator);
    return engine::format_general(power);
}

void PlayerPower::on_create() { TotalPower = saved_number(world(), keys::kTotalPower); }

void PlayerPower::on_start() {
    // Reported once here; the frame step then just skips a missing label.
    require(*this, PowerText, kClass, "PowerText");
}

void PlayerPower::on_frame() {
    if (PowerText == nullptr) return;
    const std::string& separator = world().number_style().group_separator;
    // power_text depends on nothing but the total and the separator, so these two are what text_
    // is given along with the way to build the text.
    PowerText->set_text(text_.get(TotalPower, separator, [&] { return power_text(TotalPower, separator); }));
}

void PlayerPower::add(float amount) {
    TotalPower = TotalPower + amount;
    world().store().set_float(keys::kTotalPower, TotalPower);
}

void PlayerPower::freePower() { add(kFreePower); }

void PlayerPower::saveTotalMoney() {
    add(kPowerPerUpgrade);
    world().play_animation(game_object(), kAddedAnimation);
}

void PlayerPower::saveTrainingPower(TroopType type) {
    const std::string field = std::string(barracks_row(type).name) + "Manager";
    engine::GameObject* object = managers[troop_index(type)];
    // Without the object, or without a manager on it below, no power is added.
    if (!require(*this, object, kClass, field)) return;
    BarracksManager* manager = manager_of(*object, type);
    if (manager == nullptr) {
        report_missing_component(*this, *object, kClass, field);
        return;
    }
    // Training is read at this moment, so the call must come while the manager still holds the
    // finished order: 20 troops add 15 * 20 = 300.
    add(kPowerPerTroop * manager->Training);
}

void PlayerPower::UpdateScore() {
    if (leaderboardManager == nullptr) return;
    // The name must equal the one the board gives the player, or UpdatePlayerScore finds nobody
    // and returns.
    leaderboardManager->UpdatePlayerScore("You", TotalPower);
}

}  // namespace game
