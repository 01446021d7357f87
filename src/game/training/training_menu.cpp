/*
 * Three components that poll every frame: one decides whether a button can be pressed, the other
 * two copy a number into a label. TrainButton and GetGeneralValue walk the troop types, skip those
 * whose flag is unset and read the manager that manager_of finds on the referenced object. A
 * missing scene reference ends the frame's work with the button or label left as it stood.
 */
#include "game/training/training_menu.h"

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/resources/player_weat.h"
#include "game/troops/barracks_managers.h"

namespace game {

void TrainButton::on_frame() {
    // In the order the menus have always tested their flags; with several set, the last one decides.
    for (TroopType type : kTroopTypes) {
        if (!forType[troop_index(type)]) continue;
        auto* button = missing_.component_on<engine::Button>(*this, &game_object(), "TrainButton", "its own button");
        if (button == nullptr) return;
        if (!missing_.check(*this, ToBeTraining, "TrainButton", "ToBeTraining")) return;
        if (!missing_.check(*this, toBeTrainingWeatCost, "TrainButton", "toBeTrainingWeatCost")) return;
        auto* wheat = missing_.component_on<PlayerWeat>(*this, weatValue, "TrainButton", "weatValue");
        if (wheat == nullptr) return;
        BarracksManager* manager = manager_of(*ToBeTraining, type);
        // A flag whose manager is missing is passed over, so a later set flag can still decide the
        // button.
        if (!missing_.check(*this, manager, "TrainButton", manager_class_name(type))) continue;
        // An order of 5 needs 60 * 5 = 300 wheat: 300 enables the button, 299 does not. An order
        // of 0 costs 0, which a balance of 0 already covers, so the label test is what refuses it.
        button->interactable = toBeTrainingWeatCost->text() != "0.00K" &&
                               wheat->Totalweat >= kWeatPerTroop * manager->Training;
    }
}

void TroopsToBeTraining::on_frame() {
    if (!missing_.check(*this, sliderValue, "TroopsToBeTraining", "sliderValue")) return;
    if (!missing_.check(*this, slider, "TroopsToBeTraining", "slider")) return;
    // Format "0": rounded, no decimals, no group separator.
    const float value = slider->value();
    sliderValue->set_text(text_.get(value, [&] { return engine::format_grouped(value, ""); }));
}

void GetGeneralValue::on_frame() {
    for (TroopType type : kTroopTypes) {
        if (!forType[troop_index(type)]) continue;
        if (!missing_.check(*this, getValue, "GetGeneralValue", "getValue")) return;
        if (!missing_.check(*this, theValue, "GetGeneralValue", "theValue")) return;
        BarracksManager* manager = manager_of(*theValue, type);
        if (!missing_.check(*this, manager, "GetGeneralValue", manager_class_name(type))) continue;
        // Holds the total of whichever type the manager serves, despite its name.
        const float total = manager->Total_Tenkaido_troops;
        getValue->set_text(text_.get(total, [&] { return engine::format_general(total); }));
    }
}

}  // namespace game
