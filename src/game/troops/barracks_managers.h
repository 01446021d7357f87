#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"
#include "game/common/report_once.h"
#include "game/saved/keys.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

enum class TroopType { Tenkaido, Shirotso, Misaki, Azurong };

// What tells one barracks manager from another.
struct BarracksRow {
    std::string_view class_name;
    keys::TroopKeys keys;
    bool logs_slider;  // only the Tenkaido manager writes "Slider" when its slider moves
};

inline constexpr std::array<BarracksRow, 4> kBarracksRows{{
    {"Tenkaido_Manager", keys::kTenkaidoTroopKeys, true},
    {"Shirotso_Manager", keys::kShirotsoTroopKeys, false},
    {"Misaki_Manager", keys::kMisakiTroopKeys, false},
    {"Azurong_Manager", keys::kAzurongTroopKeys, false},
}};
static_assert(kBarracksRows.size() == 4, "one row per troop type");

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

    const BarracksRow& row() const { return row_; }

protected:
    explicit BarracksManager(const BarracksRow& row) : row_(row) {}

private:
    BarracksRow row_;
    ReportOnce missing_;
};

class Tenkaido_Manager final : public BarracksManager {
public:
    Tenkaido_Manager() : BarracksManager(kBarracksRows[0]) {}
};

class Shirotso_Manager final : public BarracksManager {
public:
    Shirotso_Manager() : BarracksManager(kBarracksRows[1]) {}
};

class Misaki_Manager final : public BarracksManager {
public:
    Misaki_Manager() : BarracksManager(kBarracksRows[2]) {}
};

class Azurong_Manager final : public BarracksManager {
public:
    Azurong_Manager() : BarracksManager(kBarracksRows[3]) {}
};

// The manager of that troop type on the object (exactly that type), or null.
BarracksManager* manager_of(const engine::GameObject& object, TroopType type);
std::string_view manager_class_name(TroopType type);

}  // namespace game
