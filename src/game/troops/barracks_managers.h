#pragma once

#include <string_view>

#include "engine/component.h"
#include "game/common/report_once.h"
#include "game/rules/barracks_table.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

// A barracks' troop total and its current order (the slider's value while the player sets it, the
// running order's size while it trains, 0 when idle). Both are floats and never rounded here.
// The operations carry the Tenkaido name in every barracks; each works on its own keys.
class BarracksManager : public engine::Component {
public:
    float Total_Tenkaido_troops = 0;
    float Training = 0;
    engine::Slider* sliderValue = nullptr;

    // Loads both values, before any countdown's start hook can finish an order with them.
    void on_create() override;

    // Wired to the order slider's change notification.
    void sliderIsMoving();
    void saveTrainingTroops();
    // Stores total + order; the in-memory total follows in updateTenkaidoTotalTroops.
    void TrainTenkaidoTroops();
    // Re-reads the total and puts the slider back to 0 without its change notification, so the
    // power credit that follows still reads the finished order's size in Training.
    void updateTenkaidoTotalTroops();
    void resetTrainingTroops();

    const BarracksTableRow& row() const { return row_; }

protected:
    explicit BarracksManager(TroopType type) : row_(barracks_row(type)) {}

private:
    const BarracksTableRow& row_;
    ReportOnce missing_;
};

// A barracks' manager: the mechanism with its type's row. The game's names for the four are below.
template <TroopType Type>
class BarracksManagerOf final : public BarracksManager {
public:
    BarracksManagerOf() : BarracksManager(Type) {}
};

using Tenkaido_Manager = BarracksManagerOf<TroopType::Tenkaido>;
using Shirotso_Manager = BarracksManagerOf<TroopType::Shirotso>;
using Misaki_Manager = BarracksManagerOf<TroopType::Misaki>;
using Azurong_Manager = BarracksManagerOf<TroopType::Azurong>;

// The manager of that troop type on the object (exactly that type), or null.
BarracksManager* manager_of(const engine::GameObject& object, TroopType type);
std::string_view manager_class_name(TroopType type);

}  // namespace game
