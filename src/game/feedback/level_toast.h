#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class BuildingLevel;

// Tells that an upgrade has finished: a toast "Granary reached level 4" for a few seconds, and the
// animations "UpgradeBurst" on the building's burst and "LevelPulse" on its level badge. Levels already
// raised when the game starts (an upgrade that ended while it was closed) are the report of time
// away's to tell. The seconds count once the toast can be seen (its panel groups let it show).
class LevelToast final : public engine::Component {
public:
    struct Watched {
        BuildingLevel* level = nullptr;
        std::string name;                    // "Granary"
        engine::GameObject* burst = nullptr;
        engine::GameObject* badge = nullptr;
    };
    std::vector<Watched> buildings;
    engine::GameObject* toast = nullptr;
    engine::Label* toastText = nullptr;
    double seconds = 2.5;

    void on_frame() override;
    // Shows the card with this text for `seconds` (a newer text replaces the one shown).
    void tell(const std::string& text);

private:
    std::vector<int> last_;
    // Frames of 1/60 s add up to a little less than their whole.
    static constexpr double kTimeEpsilon = 1e-6;
    bool showing_ = false;
    double seen_for_ = 0;
};

}  // namespace game
