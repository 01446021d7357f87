#pragma once

#include "engine/component.h"

namespace engine {
class Label;
class PanelGroup;
}

namespace game {

class BarracksManager;

// What a training order means in time: before it is confirmed, how long it will take ("Time
// 00:00:25" for 5 troops at 5 seconds each); while it trains, how many troops it holds.
class TrainingOrderLines final : public engine::Component {
public:
    BarracksManager* manager = nullptr;
    float secondsPerTroop = 0;
    engine::Label* timeLabel = nullptr;   // before confirming
    engine::Label* orderLabel = nullptr;  // on the overlay, while training
    // The overlay of a running order: the time line, which would show through it, hides under it.
    engine::PanelGroup* overlay = nullptr;

    void on_frame() override;

private:
    // The order the labels show: they are formatted again only when it changes, not every frame.
    bool shown_ = false;
    float shownOrder_ = 0;
};

}  // namespace game
