#pragma once

#include "engine/component.h"
#include "engine/ui.h"

namespace game {

// Keeps a panel clear of what covers the bottom of the screen (the phone's keyboard, as the world's
// obscured bottom tells): while something does, the box rises until its bottom edge is above it,
// but never so far that the top of `keepInView` leaves the screen. The box does not move while a
// finger is down, so a press that takes the keyboard away still lands where it began.
class KeyboardClearance final : public engine::Component {
public:
    engine::RectBox* box = nullptr;
    engine::GameObject* keepInView = nullptr;  // its top edge stays on the screen; null: the box's own
    float margin = 12;                         // UI units between the box and the covered part

    void on_start() override;
    void on_frame() override;
    // How far the box is raised now, in UI units.
    float lift() const { return lift_; }

private:
    float lift_ = 0;
    float placed_y_ = 0;  // the box's offset as this left it; another means the layout placed it anew
};

}  // namespace game
