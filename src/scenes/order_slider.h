#pragma once

#include "engine/component.h"
#include "engine/ui.h"

namespace game {
class BarracksManager;
}

namespace scenes {

// Keeps a training menu's slider on the barracks' order. The troops button proposes 5 troops by
// setting the order alone, and a restart restores a running order the same way; without this the
// menu would read "0" troops to train while its price and its train button are for 5. The slider
// is moved without its change notification: the order is already what it shows. Scene-only.
class OrderSliderFollowsOrder final : public engine::Component {
public:
    game::BarracksManager* manager = nullptr;
    engine::Slider* slider = nullptr;

    void on_frame() override;
};

}  // namespace scenes
