/*
 * Decides each frame whether a building's upgrade can be started and paid for, and switches the
 * marker object to match.
 */
#include "game/hints/upgrade_hint.h"

#include "engine/game_object.h"
#include "game/buildings/building_levels.h"
#include "game/rules/level_tables.h"
#include "game/resources/cost_labels.h"
#include "game/resources/player_weat.h"
#include "game/buildings/upgrade_countdowns.h"

namespace game {

bool UpgradeHint::affordable_now() const {
    if (level == nullptr || upgrade == nullptr || price == nullptr || wood == nullptr) return false;
    if (level->TenkaidoBuildingLevel >= levels::kTopLevel) return false;
    // A value of 1 means an upgrade is already running, so the marker stays off however much wood
    // is held.
    if (upgrade->trainingTenkaidoSave == 1) return false;
    return can_pay_upgrade(wood->Totalwood, price->woodCosting);
}

void UpgradeHint::on_frame() {
    if (hint == nullptr) return;
    const bool on = affordable_now();
    if (hint->active_self() != on) hint->set_active(on);
}

}  // namespace game
