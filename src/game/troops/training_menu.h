#pragma once

#include "engine/component.h"
#include "game/common/report_once.h"
#include "game/troops/barracks_table.h"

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
    bool TenkaidoTrain = false;
    bool ShirotsoTrain = false;
    bool MisakiTrain = false;
    bool AzurongTrain = false;

    void on_frame() override;

    // The flag of each troop type: the manager it tests.
    static constexpr PerTroopFields<TrainButton, bool> kTypeFlags{{
        {&TrainButton::TenkaidoTrain, "TenkaidoTrain"},
        {&TrainButton::ShirotsoTrain, "ShirotsoTrain"},
        {&TrainButton::MisakiTrain, "MisakiTrain"},
        {&TrainButton::AzurongTrain, "AzurongTrain"},
    }};
    bool& type_flag(TroopType type) { return this->*kTypeFlags[troop_index(type)].member; }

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
};

// Shows a barracks' troop total in the general number form.
class GetGeneralValue final : public engine::Component {
public:
    engine::Label* getValue = nullptr;
    engine::GameObject* theValue = nullptr;  // carries a manager
    bool TenkaidoTroops = false;
    bool ShirotsoTroops = false;
    bool MisakiTroops = false;
    bool AzurongTroops = false;

    void on_frame() override;

    // The flag of each troop type: the manager it reads.
    static constexpr PerTroopFields<GetGeneralValue, bool> kTypeFlags{{
        {&GetGeneralValue::TenkaidoTroops, "TenkaidoTroops"},
        {&GetGeneralValue::ShirotsoTroops, "ShirotsoTroops"},
        {&GetGeneralValue::MisakiTroops, "MisakiTroops"},
        {&GetGeneralValue::AzurongTroops, "AzurongTroops"},
    }};
    bool& type_flag(TroopType type) { return this->*kTypeFlags[troop_index(type)].member; }

private:
    ReportOnce missing_;
};

}  // namespace game
