#include "game/training/training_countdowns.h"

#include <string>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/power/player_power.h"
#include "game/resources/player_weat.h"
#include "game/training/training_menu.h"

namespace game {

BarracksManager* TrainingCountdown::manager_behind(engine::GameObject* object, std::string_view field) {
    const auto name = row_.training.class_name;
    if (!require(*this, object, name, field)) return nullptr;
    BarracksManager* manager = manager_of(*object, row_.type);
    if (manager == nullptr) {
        world().log().error(std::string(name) + " on \"" + game_object().path() + "\": " + std::string(field) +
                            " (\"" + object->path() + "\") has no " + std::string(manager_class_name(row_.type)));
    }
    return manager;
}

void TrainingCountdown::startTraingOrder() {
    // Everything the start needs is looked up first: a start that stopped half-way would leave a
    // paid order without a duration, or a running order nobody pays for.
    BarracksManager* sizing = manager_behind(TenkaidoManager, "TenkaidoManager");
    BarracksManager* pricing = manager_behind(tenkaidoManager, "tenkaidoManager");
    auto* wheat = component_on<PlayerWeat>(*this, weat, row_.training.class_name, "weat");
    if (sizing == nullptr || pricing == nullptr || wheat == nullptr) return;
    const float duration = sizing->Training * row_.seconds_per_troop;
    if (!(duration > 0)) {
        // It would neither run down nor finish, and the overlay would block the barracks for good.
        world().log().error(std::string(row_.training.class_name) + ": an order of " +
                            engine::format_general(sizing->Training) + " troops has no duration; it was not started");
        return;
    }

    mark_running();
    show_overlay();
    timeRemaining = duration;
    store_end_in(timeRemaining);
    wheat->Totalweat -= kWeatPerTroop * pricing->Training;
    wheat->saveTotalMoney();
    sizing->saveTrainingTroops();
}

void TrainingCountdown::finish_steps() {
    // Every step that can run does: the flag must come back to 0 and the overlay must let go,
    // even when the scene lacks a reference (which is reported).
    BarracksManager* manager = manager_behind(TenkaidoManager, "TenkaidoManager");
    if (manager != nullptr) manager->TrainTenkaidoTroops();
    hide_overlay();
    mark_idle();
    if (manager != nullptr) manager->updateTenkaidoTotalTroops();
    if (auto* power = component_on<PlayerPower>(*this, playerPower, row_.training.class_name, "playerPower")) {
        power->saveTrainingPower(row_.type);
    }
    if (manager != nullptr) manager->resetTrainingTroops();
    hide_timer_holder();
}

}  // namespace game
