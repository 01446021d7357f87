#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "game/troops/barracks_table.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class LeaderboardManager;

// The power label's text: the general form below 1000, "N0" with the given separator from 1000 on.
std::string power_text(float power, std::string_view group_separator);

// The player's power: grows with finished training orders, finished upgrades and the free bonus,
// is shown on a label and is the player's leaderboard score. Saved under "TotalPower".
class PlayerPower final : public engine::Component {
public:
    static constexpr float kPowerPerTroop = 15;
    static constexpr float kPowerPerUpgrade = 150;
    static constexpr float kFreePower = 500;

    float TotalPower = 0;
    engine::Label* PowerText = nullptr;
    // Objects carrying Tenkaido_Manager, Shirotso_Manager, Misaki_Manager, Azurong_Manager.
    engine::GameObject* TenkaidoManager = nullptr;
    engine::GameObject* ShirotsoManager = nullptr;
    engine::GameObject* MisakiManager = nullptr;
    engine::GameObject* AzurongManager = nullptr;
    LeaderboardManager* leaderboardManager = nullptr;  // may be empty

    void on_create() override;
    void on_start() override;
    void on_frame() override;

    void freePower();
    // A finished building upgrade.
    void saveTotalMoney();
    // A finished training order: 15 per troop of that barracks manager's current order.
    void saveTrainingPower(TroopType type);
    void saveTenkaidoTrainingPower() { saveTrainingPower(TroopType::Tenkaido); }
    void saveShirotsoTrainingPower() { saveTrainingPower(TroopType::Shirotso); }
    void saveMisakiTrainingPower() { saveTrainingPower(TroopType::Misaki); }
    void saveAzurongTrainingPower() { saveTrainingPower(TroopType::Azurong); }
    void UpdateScore();

    // The manager object field of each troop type.
    static constexpr PerTroopFields<PlayerPower, engine::GameObject*> kManagerFields{{
        {&PlayerPower::TenkaidoManager, "TenkaidoManager"},
        {&PlayerPower::ShirotsoManager, "ShirotsoManager"},
        {&PlayerPower::MisakiManager, "MisakiManager"},
        {&PlayerPower::AzurongManager, "AzurongManager"},
    }};
    engine::GameObject*& manager_object(TroopType type) { return this->*kManagerFields[troop_index(type)].member; }

private:
    void add(float amount);
};

}  // namespace game
