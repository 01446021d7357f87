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
    engine::GameObject* building1 = nullptr;
    engine::GameObject* building2 = nullptr;
    engine::GameObject* building3 = nullptr;
    ClickedBuildingCameraFoucs* cameraFoucs = nullptr;

    void on_tap() override;

    // The buttons holders of the other barracks, which a selection hides.
    static constexpr std::array<FieldOf<BarracksBuilding, engine::GameObject*>, kTroopTypeCount - 1> kOtherFields{{
        {&BarracksBuilding::building1, "building1"},
        {&BarracksBuilding::building2, "building2"},
        {&BarracksBuilding::building3, "building3"},
    }};
    engine::GameObject*& other_buttons(std::size_t k) { return this->*kOtherFields[k].member; }

protected:
    explicit BarracksBuilding(TroopType type) : row_(barracks_row(type)) {}

private:
    enum class Step { next, stop_handler };
    Step Select();
    bool OpenUpgradeMenu();
    bool OpenTrainingMenu();

    const BarracksTableRow& row_;
};

class Tenkaido_Building final : public BarracksBuilding {
public:
    Tenkaido_Building() : BarracksBuilding(TroopType::Tenkaido) {}
};

class Shirotso_Building final : public BarracksBuilding {
public:
    Shirotso_Building() : BarracksBuilding(TroopType::Shirotso) {}
};

class Misaki_Building final : public BarracksBuilding {
public:
    Misaki_Building() : BarracksBuilding(TroopType::Misaki) {}
};

class Azurong_Building final : public BarracksBuilding {
public:
    Azurong_Building() : BarracksBuilding(TroopType::Azurong) {}
};

// The ground catcher: shown while a barracks is selected; a tap on it clears the selection.
class EnviromentCollider final : public engine::Component {
public:
    engine::GameObject* TenkaidoBuildingButtons = nullptr;
    engine::GameObject* ShirotsoBuildingButtons = nullptr;
    engine::GameObject* MisakiBuildingButtons = nullptr;
    engine::GameObject* AzurongBuildingButtons = nullptr;

    void on_tap() override;

    static constexpr PerTroopFields<EnviromentCollider, engine::GameObject*> kButtonsFields{{
        {&EnviromentCollider::TenkaidoBuildingButtons, "TenkaidoBuildingButtons"},
        {&EnviromentCollider::ShirotsoBuildingButtons, "ShirotsoBuildingButtons"},
        {&EnviromentCollider::MisakiBuildingButtons, "MisakiBuildingButtons"},
        {&EnviromentCollider::AzurongBuildingButtons, "AzurongBuildingButtons"},
    }};
    engine::GameObject*& buttons(TroopType type) { return this->*kButtonsFields[troop_index(type)].member; }
};

// The wheat building's tap handler; placed on the wood building it opens that menu the same way.
class OpenWheatBuilding final : public engine::Component {
public:
    engine::GameObject* Wheat_upgrade_menu = nullptr;
    engine::GameObject* cameraControlling = nullptr;
    engine::GameObject* inputBlocker = nullptr;
    engine::GameObject* menuButton = nullptr;
    engine::GameObject* building1 = nullptr;
    engine::GameObject* building2 = nullptr;
    engine::GameObject* building3 = nullptr;
    engine::GameObject* building4 = nullptr;

    void on_tap() override;

    // The buttons holder of each barracks, which opening this menu hides.
    static constexpr PerTroopFields<OpenWheatBuilding, engine::GameObject*> kBarracksFields{{
        {&OpenWheatBuilding::building1, "building1"},
        {&OpenWheatBuilding::building2, "building2"},
        {&OpenWheatBuilding::building3, "building3"},
        {&OpenWheatBuilding::building4, "building4"},
    }};
    engine::GameObject*& barracks_buttons(TroopType type) { return this->*kBarracksFields[troop_index(type)].member; }
};

}  // namespace game
