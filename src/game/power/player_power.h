#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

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
    // A finished training order: 15 per troop of the manager's current order.
    void saveTenkaidoTrainingPower();
    void saveShirotsoTrainingPower();
    void saveMisakiTrainingPower();
    void saveAzurongTrainingPower();
    void UpdateScore();

private:
    void add(float amount);
    template <class Manager>
    void creditTraining(engine::GameObject* managerObject, std::string_view field);
};

}  // namespace game
