#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/component.h"
#include "engine/sequence.h"
#include "game/shell/camera_focus.h"
#include "game/troops/barracks_managers.h"

namespace game {

// A barracks' tap handler, on each of its tap objects: the building itself and its two action
// buttons; the role flags tell them apart. Every role ignores a tap that ended a camera drag.
class BarracksBuilding : public engine::Component {
public:
    engine::GameObject* Tenkaido_barracks_menu = nullptr;
    engine::GameObject* inputBlocker = nullptr;
    engine::GameObject* envieromentCollider = nullptr;
    engine::GameObject* Tenkaido_upgrade_menu = nullptr;
    engine::GameObject* menuButton = nullptr;
    engine::GameObject* openingSFX = nullptr;
    engine::GameObject* cameraControlling = nullptr;
    engine::GameObject* BuildingButtonsHolder = nullptr;
    bool BuildingClick = false;
    bool Upgrade = false;
    bool Troops = false;
    // The buttons holders of the other barracks, which a selection hides.
    std::array<engine::GameObject*, kTroopTypeCount - 1> otherButtons{};
    engine::GameObject*& building1 = otherButtons[0];
    engine::GameObject*& building2 = otherButtons[1];
    engine::GameObject*& building3 = otherButtons[2];
    ClickedBuildingCameraFoucs* cameraFoucs = nullptr;

    void on_tap() override;

protected:
    explicit BarracksBuilding(TroopType type) : row_(barracks_row(type)) {}

private:
    enum class Step { next, stop_handler };
    Step Select();
    bool OpenUpgradeMenu();
    bool OpenTrainingMenu();

    const BarracksTableRow& row_;
};

template <TroopType Type>
class BarracksBuildingOf final : public BarracksBuilding {
public:
    BarracksBuildingOf() : BarracksBuilding(Type) {}
};

using Tenkaido_Building = BarracksBuildingOf<TroopType::Tenkaido>;
using Shirotso_Building = BarracksBuildingOf<TroopType::Shirotso>;
using Misaki_Building = BarracksBuildingOf<TroopType::Misaki>;
using Azurong_Building = BarracksBuildingOf<TroopType::Azurong>;

// The ground catcher: shown while a barracks is selected; a tap on it clears the selection.
class EnviromentCollider final : public engine::Component {
public:
    // Each barracks' buttons holder, by troop type.
    PerTroop<engine::GameObject*> buildingButtons{};
    engine::GameObject*& TenkaidoBuildingButtons = buildingButtons[troop_index(TroopType::Tenkaido)];
    engine::GameObject*& ShirotsoBuildingButtons = buildingButtons[troop_index(TroopType::Shirotso)];
    engine::GameObject*& MisakiBuildingButtons = buildingButtons[troop_index(TroopType::Misaki)];
    engine::GameObject*& AzurongBuildingButtons = buildingButtons[troop_index(TroopType::Azurong)];

    void on_tap() override;
};

// The wheat building's tap handler; placed on the wood building it opens that menu the same way.
class OpenWheatBuilding final : public engine::Component {
public:
    engine::GameObject* Wheat_upgrade_menu = nullptr;
    engine::GameObject* cameraControlling = nullptr;
    engine::GameObject* inputBlocker = nullptr;
    engine::GameObject* menuButton = nullptr;
    // Each barracks' buttons holder, by troop type, which opening this menu hides.
    PerTroop<engine::GameObject*> barracksButtons{};
    engine::GameObject*& building1 = barracksButtons[troop_index(TroopType::Tenkaido)];
    engine::GameObject*& building2 = barracksButtons[troop_index(TroopType::Shirotso)];
    engine::GameObject*& building3 = barracksButtons[troop_index(TroopType::Misaki)];
    engine::GameObject*& building4 = barracksButtons[troop_index(TroopType::Azurong)];

    void on_tap() override;
};

}  // namespace game
