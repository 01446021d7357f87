#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/sequence.h"
#include "game/shell/camera_focus.h"
#include "game/troops/barracks_managers.h"

namespace game {

using FocusGlide = engine::Sequence (ClickedBuildingCameraFoucs::*)();

// What tells one barracks' tap handler from another: the glide it starts and the manager it reads.
struct BarracksSelectionRow {
    std::string_view class_name;
    TroopType troops;
    FocusGlide glide;
};

inline constexpr std::array<BarracksSelectionRow, 4> kBarracksSelectionRows{{
    {"Tenkaido_Building", TroopType::Tenkaido, &ClickedBuildingCameraFoucs::SmoothFocus},
    {"Shirotso_Building", TroopType::Shirotso, &ClickedBuildingCameraFoucs::SmoothFocusShirotso},
    {"Misaki_Building", TroopType::Misaki, &ClickedBuildingCameraFoucs::SmoothFocusMisaki},
    {"Azurong_Building", TroopType::Azurong, &ClickedBuildingCameraFoucs::SmoothFocusAzurong},
}};
static_assert(kBarracksSelectionRows.size() == 4, "one row per barracks");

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

protected:
    explicit BarracksBuilding(const BarracksSelectionRow& row) : row_(row) {}

private:
    enum class Step { next, stop_handler };
    Step Select();
    bool OpenUpgradeMenu();
    bool OpenTrainingMenu();

    const BarracksSelectionRow& row_;
};

class Tenkaido_Building final : public BarracksBuilding {
public:
    Tenkaido_Building() : BarracksBuilding(kBarracksSelectionRows[0]) {}
};

class Shirotso_Building final : public BarracksBuilding {
public:
    Shirotso_Building() : BarracksBuilding(kBarracksSelectionRows[1]) {}
};

class Misaki_Building final : public BarracksBuilding {
public:
    Misaki_Building() : BarracksBuilding(kBarracksSelectionRows[2]) {}
};

class Azurong_Building final : public BarracksBuilding {
public:
    Azurong_Building() : BarracksBuilding(kBarracksSelectionRows[3]) {}
};

// The ground catcher: shown while a barracks is selected; a tap on it clears the selection.
class EnviromentCollider final : public engine::Component {
public:
    engine::GameObject* TenkaidoBuildingButtons = nullptr;
    engine::GameObject* ShirotsoBuildingButtons = nullptr;
    engine::GameObject* MisakiBuildingButtons = nullptr;
    engine::GameObject* AzurongBuildingButtons = nullptr;

    void on_tap() override;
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
};

}  // namespace game
