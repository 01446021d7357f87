#pragma once

#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace game {

// Grants 3500 wood, 2000 wheat and 500 power each time it starts; nothing records that it did,
// so where the scene puts it decides how often that is.
class FreeResources final : public engine::Component {
public:
    engine::GameObject* wood = nullptr;         // carries PlayerWood
    engine::GameObject* wheat = nullptr;        // carries PlayerWeat
    engine::GameObject* PlayerPower = nullptr;  // carries PlayerPower

    void on_start() override;
};

}  // namespace game
