#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine

namespace game {

// A new player's first steps, shown one at a time by an arrow (pulsing for its first seconds) with a short line over what
// to tap: the first ready field, then the first affordable upgrade, then the first training
// order. Each step is shown once: it is done (saved under its key of our own) when the player did
// it, whether the pointer showed it or not. A returning player (a save that already had progress
// before the steps existed) never sees them.
class FirstSteps final : public engine::Component {
public:
    struct Step {
        std::string_view key;  // saved 0 while to do, 1 once done
        std::string line;      // "Tap to harvest"
        // What to point at now, or null (nothing to tap yet).
        std::function<engine::GameObject*()> target;
        std::function<bool()> done;
        // Where the arrow sits from the target's position, in world units.
        engine::Vec3 lift{0, 2.9f, 0};
    };
    std::vector<Step> steps;
    engine::GameObject* pointer = nullptr;  // a world object, moved over the target
    engine::Label* line = nullptr;
    engine::Sprite* arrow = nullptr;
    // While true the pointer hides (a message, a popup or a menu covers the world).
    std::function<bool()> covered;
    // Is this a new game (the first-run message not yet seen)? Asked once, when no step was saved.
    std::function<bool()> newGame;

    void on_create() override;
    void on_frame() override;

private:
    static constexpr double kPulseSeconds = 4;
    engine::Vec2 arrow_size_{};
    double shown_for_ = 0;
    const engine::GameObject* last_target_ = nullptr;
};

}  // namespace game
