#pragma once

#include <array>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class BuildingLevel;

// Buildings look bigger as they grow: three looks by the level shown, 1 to 9, 10 to 19 and 20 to
// 30. Each look scales the building's sprite and shows its own pieces (a banner, then a stone
// plinth), which are scene objects, so every way of drawing the scene shows the same look.
class LevelLooks final : public engine::Component {
public:
    static constexpr int kLooks = 3;
    // The first level shown of each look.
    static constexpr std::array<int, kLooks> kFirstLevel{1, 10, 20};

    BuildingLevel* level = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Vec2 baseSize{};
    std::array<float, kLooks> scale{1.0f, 1.1f, 1.2f};
    // The pieces each look adds; a look shows its own and those of the looks below it.
    std::array<engine::GameObject*, kLooks> pieces{};

    void on_frame() override;
    // 0, 1 or 2 for a stored level (shown one above).
    static int look_of(int stored_level);
};

}  // namespace game
