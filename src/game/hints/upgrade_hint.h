#pragma once

#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildingLevel;
class BuildingUpgradeCountdown;
class PlayerWood;
class woodCost;

// The marker over a building whose next upgrade the player can start now: shown exactly while the
// building is idle, below the top level, and the wood covers the price (as the upgrade button
// tests it). It sits on the building, which runs while the empire is shown, and shows or hides its
// marker, a child that would get no frame steps while hidden.
class UpgradeHint final : public engine::Component {
public:
    engine::GameObject* hint = nullptr;
    BuildingLevel* level = nullptr;
    BuildingUpgradeCountdown* upgrade = nullptr;
    woodCost* price = nullptr;
    PlayerWood* wood = nullptr;

    void on_frame() override;
    bool affordable_now() const;
};

}  // namespace game
