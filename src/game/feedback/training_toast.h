#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace game {

class BarracksManager;
class LevelToast;

// Tells that a training order has finished, on the toast a finished upgrade uses: "Misaki
// Barracks trained 30 troops" (the power's own floating change shows what they added). Troops
// credited while the game was closed, at start-up, are the report of time away's to tell.
class TrainingToast final : public engine::Component {
public:
    struct Watched {
        BarracksManager* manager = nullptr;
        std::string name;  // "Misaki Barracks"
    };
    std::vector<Watched> barracks;
    LevelToast* toast = nullptr;

    void on_frame() override;

    // "Misaki Barracks trained 30 troops", "… trained 1 troop".
    static std::string text(const std::string& name, float troops);

private:
    std::vector<std::optional<float>> last_;
};

}  // namespace game
