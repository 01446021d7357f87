/*
 * Works out the button's state afresh each frame, so changes to the wood or the price need no
 * notification.
 */
#include "game/buildings/upgrade_button.h"

#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/resources/cost_labels.h"
#include "game/resources/player_weat.h"

namespace game {

void TenkaidoUpgradeButton::on_frame() {
    constexpr const char* kName = "TenkaidoUpgradeButton";
    auto* button = game_object().get<engine::Button>();
    if (!missing_.check(*this, button, kName, "Button")) return;
    auto* price = missing_.component_on<woodCost>(*this, ToBeTraining, kName, "ToBeTraining");
    auto* wood = missing_.component_on<PlayerWood>(*this, weatValue, kName, "weatValue");
    // Tested after both lookups, so each missing reference gets its own check; the button then
    // keeps its last state.
    if (price == nullptr || wood == nullptr) return;
    button->interactable = can_pay_upgrade(wood->Totalwood, price->woodCosting);
}

}  // namespace game
