#pragma once

#include "engine/component.h"
#include "engine/sequence.h"

namespace game {

// Switches between the empire and the map view behind the cover animation: the views change
// 0.4 seconds after the request, while the cover hides the screen.
class SwitchToMap final : public engine::Component {
public:
    engine::GameObject* Epire_Environment = nullptr;
    engine::GameObject* Map_Environment = nullptr;
    engine::GameObject* Empre_Camera = nullptr;
    engine::GameObject* Map_Camera = nullptr;
    engine::GameObject* ButtomButtonsHolder = nullptr;
    engine::GameObject* switchBG = nullptr;

    void SwitchToMapOrder();
    void SwitchToEpireOrder();

    engine::Sequence SwitchToMapTimer();
    engine::Sequence SwitchToEpireTimer();

private:
    void PlayCover();
    engine::Sequence SwitchTimer(bool to_map);
};

// On each opponent of the map: attacking is not available, a tap only answers with a message.
class AttackOpponents final : public engine::Component {
public:
    engine::GameObject* errorMsg = nullptr;
    engine::GameObject* menuButton = nullptr;

    void on_tap() override;
};

// On the shop's open and close buttons: both cameras stop following drags while the shop is open.
class OpeandCloseShop final : public engine::Component {
public:
    engine::GameObject* EpireCamera = nullptr;
    engine::GameObject* MapCamera = nullptr;
    bool EmpireScene = false;
    bool openShop = false;
    bool closeShop = false;

    void CheckShop();

private:
    bool SetFollowFactors(float factor);
};

}  // namespace game
