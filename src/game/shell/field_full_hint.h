#pragma once

#include "engine/component.h"
#include "engine/ui.h"

namespace game {

// Shows `hint` exactly while `field` holds as many characters as it takes, so that a player whose
// typing stops going in is told why.
class FieldFullHint final : public engine::Component {
public:
    engine::TextField* field = nullptr;
    engine::GameObject* hint = nullptr;

    void on_frame() override;
};

}  // namespace game
