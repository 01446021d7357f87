#pragma once

#include <array>
#include <cstdint>

#include "game/power/player_power.h"
#include "game/timers/activity_countdown.h"
#include "game/troops/barracks_managers.h"

namespace game {

struct TrainingCountdownRow {
    CountdownRow countdown;
    TroopType type;
    float seconds_per_troop;
    void (PlayerPower::*credit_power)();  // the power store's save operation for this troop type
};

inline constexpr std::array<TrainingCountdownRow, 4> kTrainingCountdownRows{{
    {{"TrainTenkaidoTroopsCountdown", keys::kTenkaidoTrainingKeys, CountdownLabel::hours_minutes_seconds},
     TroopType::Tenkaido, 5.0f, &PlayerPower::saveTenkaidoTrainingPower},
    {{"TrainShirotsoTroopsCountdown", keys::kShirotsoTrainingKeys, CountdownLabel::hours_minutes_seconds},
     TroopType::Shirotso, 6.0f, &PlayerPower::saveShirotsoTrainingPower},
    {{"TrainMisakiTroopsCountdown", keys::kMisakiTrainingKeys, CountdownLabel::hours_minutes_seconds},
     TroopType::Misaki, 4.0f, &PlayerPower::saveMisakiTrainingPower},
    {{"TrainAzurongTroopsCountdown", keys::kAzurongTrainingKeys, CountdownLabel::hours_minutes_seconds},
     TroopType::Azurong, 5.0f, &PlayerPower::saveAzurongTrainingPower},
}};
static_assert(kTrainingCountdownRows.size() == 4, "one training countdown per troop type");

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
    explicit TrainingCountdown(const TrainingCountdownRow& row)
        : ActivityCountdown(row.countdown, FlagRead::at_start), row_(row) {}

    void finish_steps() override;

private:
    BarracksManager* manager_behind(engine::GameObject* object, std::string_view field);

    TrainingCountdownRow row_;
};

class TrainTenkaidoTroopsCountdown final : public TrainingCountdown {
public:
    TrainTenkaidoTroopsCountdown() : TrainingCountdown(kTrainingCountdownRows[0]) {}
};

class TrainShirotsoTroopsCountdown final : public TrainingCountdown {
public:
    TrainShirotsoTroopsCountdown() : TrainingCountdown(kTrainingCountdownRows[1]) {}
};

class TrainMisakiTroopsCountdown final : public TrainingCountdown {
public:
    TrainMisakiTroopsCountdown() : TrainingCountdown(kTrainingCountdownRows[2]) {}
};

class TrainAzurongTroopsCountdown final : public TrainingCountdown {
public:
    TrainAzurongTroopsCountdown() : TrainingCountdown(kTrainingCountdownRows[3]) {}
};

}  // namespace game
