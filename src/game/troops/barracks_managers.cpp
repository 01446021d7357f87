/*
 * Keeps one barracks' troop total and order size in memory and in the preference store, and finds
 * a barracks' manager on an object by troop type. The slider changes Training in memory, and
 * saveTrainingTroops stores it when an order starts. At the end TrainTenkaidoTroops must run
 * before resetTrainingTroops, or the order would add 0 troops.
 */
#include "game/troops/barracks_managers.h"

#include <utility>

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

// Writes the store only: with a total of 40 and an order of 10 it stores 50, while the field stays
// 40 until updateTenkaidoTotalTroops reads it back.
void BarracksManager::TrainTenkaidoTroops() {
    world().store().set_float(row_.troop_keys.total, Total_Tenkaido_troops + Training);
}

void BarracksManager::updateTenkaidoTotalTroops() {
    Total_Tenkaido_troops = saved_number(world(), row_.troop_keys.total);
    if (!missing_.check(*this, sliderValue, row_.manager_class, "sliderValue")) return;
    // A notifying setter could run sliderIsMoving and overwrite Training before
    // resetTrainingTroops clears it.
    sliderValue->set_value_without_notify(0);
}

// The stored size is cleared too, or the next on_create would reload the finished order.
void BarracksManager::resetTrainingTroops() {
    Training = 0;
    world().store().set_float(row_.troop_keys.order, 0.0f);
}

namespace {

template <TroopType Type>
BarracksManager* manager_of_type(const engine::GameObject& object) {
    return object.get<BarracksManagerOf<Type>>();
}

template <std::size_t... I>
constexpr PerTroop<BarracksManager* (*)(const engine::GameObject&)> manager_finders(std::index_sequence<I...>) {
    return {&manager_of_type<kTroopTypes[I]>...};
}

// One finder per row of the barracks table, so that a new troop type has one without a word here.
constexpr auto kManagerFinders = manager_finders(std::make_index_sequence<kTroopTypeCount>{});

}  // namespace

BarracksManager* manager_of(const engine::GameObject& object, TroopType type) {
    // By the exact type's tag: several steps ask every frame, and a dynamic_cast compares names.
    return kManagerFinders[troop_index(type)](object);
}

std::string_view manager_class_name(TroopType type) { return barracks_row(type).manager_class; }

}  // namespace game
