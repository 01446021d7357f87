#pragma once

#include <functional>

#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows `target` exactly while `when` holds: the ring around the selected barracks (while its
// buttons show), the mark of the bottom bar's view button (while that view shows). It sits on an
// object that runs, as the target gets no frame steps while hidden.
class ShownWith final : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    std::function<bool()> when;

    void on_frame() override;
};

}  // namespace game
