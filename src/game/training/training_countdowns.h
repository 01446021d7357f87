#pragma once

#include <cstdint>

#include "game/timers/activity_countdown.h"
#include "game/troops/barracks_managers.h"

namespace game {

// A barracks' training order on the clock: started (and paid in wheat) by the training menu's
// confirm button, finished by adding the order's troops to the barracks and 15 power a troop.
// The order's size lives in the manager (Training, saved under its order key), so an order that
// ended while the game was closed is credited at start-up with the size the manager reloaded.
class TrainingCountdown : public ActivityCountdown {
public:
    std::int32_t countdownDuration = 3600;  // for StartNewCountdown only
    // Both refer to the barracks' manager: duration and stored size through the first, the
    // price through the second.
    engine::GameObject* TenkaidoManager = nullptr;
    engine::GameObject* tenkaidoManager = nullptr;
    engine::GameObject* weat = nullptr;         // carries PlayerWeat
    engine::GameObject* playerPower = nullptr;  // carries PlayerPower

    void startTraingOrder();
    void StartNewCountdown() { start_fresh(countdownDuration); }

protected:
    explicit TrainingCountdown(TroopType type)
        : ActivityCountdown(barracks_row(type).training, FlagRead::at_start), row_(barracks_row(type)) {}

    void finish_steps() override;

private:
    BarracksManager* manager_behind(engine::GameObject* object, std::string_view field);

    const BarracksTableRow& row_;
};

template <TroopType Type>
class TrainingCountdownOf final : public TrainingCountdown {
public:
    TrainingCountdownOf() : TrainingCountdown(Type) {}
};

using TrainTenkaidoTroopsCountdown = TrainingCountdownOf<TroopType::Tenkaido>;
using TrainShirotsoTroopsCountdown = TrainingCountdownOf<TroopType::Shirotso>;
using TrainMisakiTroopsCountdown = TrainingCountdownOf<TroopType::Misaki>;
using TrainAzurongTroopsCountdown = TrainingCountdownOf<TroopType::Azurong>;

}  // namespace game
