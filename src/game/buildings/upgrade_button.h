#pragma once

#include "engine/component.h"
#include "game/common/report_once.h"

namespace engine {
class GameObject;
}

namespace game {

// Keeps an upgrade button enabled exactly while the wood covers the building's next upgrade
// (30 × woodCosting; equality enables). Its two references choose the building.
class TenkaidoUpgradeButton final : public engine::Component {
public:
    engine::GameObject* ToBeTraining = nullptr;  // carries the building's woodCost
    engine::GameObject* weatValue = nullptr;     // carries the wood store PlayerWood

    void on_frame() override;

private:
    ReportOnce missing_;
};

}  // namespace game
