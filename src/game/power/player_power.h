#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "game/common/cached_text.h"
#include "game/rules/barracks_table.h"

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
    // The objects carrying each barracks' manager, by troop type.
    PerTroop<engine::GameObject*> managers{};
    engine::GameObject*& TenkaidoManager = managers[troop_index(TroopType::Tenkaido)];
    engine::GameObject*& ShirotsoManager = managers[troop_index(TroopType::Shirotso)];
    engine::GameObject*& MisakiManager = managers[troop_index(TroopType::Misaki)];
    engine::GameObject*& AzurongManager = managers[troop_index(TroopType::Azurong)];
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

private:
    void add(float amount);

    CachedText<float, std::string> text_;
};

}  // namespace game
