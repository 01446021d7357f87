#include "game/resources/cost_labels.h"

#include "engine/format.h"
#include "engine/ui.h"
#include "game/troops/barracks_managers.h"

namespace game {

std::string weat_cost_text(float training) {
    return engine::format_compact_k(static_cast<double>(training) / kWeatCostDivisor);
}

std::string wood_cost_text(float woodCosting) {
    return engine::format_compact_k(static_cast<double>(woodCosting) / kWoodCostDivisor);
}

void weatCost::on_frame() {
    for (TroopType type : kTroopTypes) {
        if (!forType[troop_index(type)]) continue;
        if (!missing_.check(*this, ToBeTraining, "weatCost", "ToBeTraining")) return;
        if (!missing_.check(*this, weatCostValue, "weatCost", "weatCostValue")) return;
        BarracksManager* manager = manager_of(*ToBeTraining, type);
        if (!missing_.check(*this, manager, "weatCost", manager_class_name(type))) continue;
        // With more than one flag set the last one wins, as it always has.
        weatCostValue->set_text(text_.get(manager->Training, [&] { return weat_cost_text(manager->Training); }));
    }
}

void woodCost::on_frame() {
    if (!missing_.check(*this, woodCostValue, "woodCost", "woodCostValue")) return;
    woodCostValue->set_text(text_.get(woodCosting, [&] { return wood_cost_text(woodCosting); }));
}

}  // namespace game
