#include "game/troops/barracks_managers.h"

#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace game {

void BarracksManager::on_create() {
    auto& store = world().store();
    Total_Tenkaido_troops = store.get_float(row_.troop_keys.total, 0.0f);
    Training = store.get_float(row_.troop_keys.order, 0.0f);
}

void BarracksManager::sliderIsMoving() {
    if (!missing_.check(*this, sliderValue, row_.manager_class, "sliderValue")) return;
    Training = sliderValue->value();
    if (row_.logs_slider) world().log().info("Slider");
}

void BarracksManager::saveTrainingTroops() { world().store().set_float(row_.troop_keys.order, Training); }

void BarracksManager::TrainTenkaidoTroops() {
    world().store().set_float(row_.troop_keys.total, Total_Tenkaido_troops + Training);
}

void BarracksManager::updateTenkaidoTotalTroops() {
    Total_Tenkaido_troops = world().store().get_float(row_.troop_keys.total, 0.0f);
    if (!missing_.check(*this, sliderValue, row_.manager_class, "sliderValue")) return;
    sliderValue->set_value_without_notify(0);
}

void BarracksManager::resetTrainingTroops() {
    Training = 0;
    world().store().set_float(row_.troop_keys.order, 0.0f);
}

BarracksManager* manager_of(const engine::GameObject& object, TroopType type) {
    for (const auto& c : object.components()) {
        auto* manager = dynamic_cast<BarracksManager*>(c.get());
        if (manager != nullptr && manager->row().type == type) return manager;
    }
    return nullptr;
}

std::string_view manager_class_name(TroopType type) { return barracks_row(type).manager_class; }

}  // namespace game
