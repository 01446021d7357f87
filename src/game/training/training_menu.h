#pragma once

#include "engine/component.h"
#include "game/common/cached_text.h"
#include "game/common/report_once.h"
#include "game/rules/barracks_table.h"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine

namespace game {

// Price of one troop in wheat, for every troop type.
inline constexpr float kWeatPerTroop = 60;

// Enables its own button while the order can be paid: the price label does not read "0.00K" (so
// an order of 0 is refused) and the wheat covers 60 wheat a troop, equality included.
class TrainButton final : public engine::Component {
public:
    engine::GameObject* ToBeTraining = nullptr;      // carries the barracks' manager
    engine::GameObject* weatValue = nullptr;         // carries PlayerWeat
    engine::Label* toBeTrainingWeatCost = nullptr;   // the order's price label
    // Which barracks it serves, by troop type (the manager it tests).
    PerTroop<bool> forType{};
    bool& TenkaidoTrain = forType[troop_index(TroopType::Tenkaido)];
    bool& ShirotsoTrain = forType[troop_index(TroopType::Shirotso)];
    bool& MisakiTrain = forType[troop_index(TroopType::Misaki)];
    bool& AzurongTrain = forType[troop_index(TroopType::Azurong)];

    void on_frame() override;

private:
    ReportOnce missing_;
};

// Shows the order slider's value as a whole number.
class TroopsToBeTraining final : public engine::Component {
public:
    engine::Label* sliderValue = nullptr;
    engine::Slider* slider = nullptr;

    void on_frame() override;

private:
    ReportOnce missing_;
    CachedText<float> text_;
};

// Shows a barracks' troop total in the general number form.
class GetGeneralValue final : public engine::Component {
public:
    engine::Label* getValue = nullptr;
    engine::GameObject* theValue = nullptr;  // carries a manager
    // Which barracks it serves, by troop type (the manager it reads).
    PerTroop<bool> forType{};
    bool& TenkaidoTroops = forType[troop_index(TroopType::Tenkaido)];
    bool& ShirotsoTroops = forType[troop_index(TroopType::Shirotso)];
    bool& MisakiTroops = forType[troop_index(TroopType::Misaki)];
    bool& AzurongTroops = forType[troop_index(TroopType::Azurong)];

    void on_frame() override;

private:
    ReportOnce missing_;
    CachedText<float> text_;
};

}  // namespace game
