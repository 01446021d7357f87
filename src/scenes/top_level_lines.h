#pragma once

#include <array>

#include "engine/component.h"

namespace engine {
class GameObject;
}
namespace game {
class BuildingLevel;
}

namespace scenes {

// At the top level there is no next upgrade: the upgrade menu's lines about it (the level it
// leads to, how long it takes) go, instead of an empty level and a duration left over from the
// last upgrade (or, after a restart, the first one's). They come back should the level be lower
// again, as after an import. Scene-only: the level component clears and hides what it owns.
class TopLevelHidesNextUpgrade final : public engine::Component {
public:
    const game::BuildingLevel* level = nullptr;
    std::array<engine::GameObject*, 4> lines{};

    void on_frame() override;
};

}  // namespace scenes
