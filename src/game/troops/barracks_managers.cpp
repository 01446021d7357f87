#include "game/troops/barracks_managers.h"

#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "game/saved/saved_number.h"

namespace game {

void BarracksManager::on_create() {
    Total_Tenkaido_troops = saved_number(world(), row_.troop_keys.total);
    Training = saved_number(world(), row_.troop_keys.order);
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
    Total_Tenkaido_troops = saved_number(world(), row_.troop_keys.total);
    if (!missing_.check(*this, sliderValue, row_.manager_class, "sliderValue")) return;
    sliderValue->set_value_without_notify(0);
}

void BarracksManager::resetTrainingTroops() {
    Training = 0;
    world().store().set_float(row_.troop_keys.order, 0.0f);
}

BarracksManager* manager_of(const engine::GameObject& object, TroopType type) {
    // By the exact type's tag: several steps ask every frame, and a dynamic_cast compares names.
    switch (type) {
        case TroopType::Tenkaido: return object.get<Tenkaido_Manager>();
        case TroopType::Shirotso: return object.get<Shirotso_Manager>();
        case TroopType::Misaki: return object.get<Misaki_Manager>();
        case TroopType::Azurong: return object.get<Azurong_Manager>();
    }
    return nullptr;
}

std::string_view manager_class_name(TroopType type) { return barracks_row(type).manager_class; }

}  // namespace game
