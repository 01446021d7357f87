#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "game/common/cached_text.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

class ActivityCountdown;

// Under a price that cannot be paid: the price in red and a line "Need 6.62K more wood" (the
// counter's number style), reckoned from the price the label shows. The price label keeps its text; only its colour changes. Nothing shows
// while the activity runs (its overlay covers the price) or while the price itself is hidden (the
// top level), nor for a price of 0.
class PriceShortfall final : public engine::Component {
public:
    engine::Label* priceLabel = nullptr;
    engine::Label* needLabel = nullptr;
    engine::GameObject* priceObject = nullptr;  // the price display, hidden at the top level
    ActivityCountdown* activity = nullptr;
    std::function<float()> price;  // what it costs now
    std::function<float()> held;   // what the player has
    std::string resource;          // "wood", "wheat"
    engine::Color normal{0.22f, 0.14f, 0.08f, 1};
    engine::Color shortColor{0.80f, 0.16f, 0.12f, 1};

    void on_frame() override;

private:
    CachedText<float, std::string> text_;
};

// "Need 6.62K more wood": the shortfall in the counter's number style.
std::string need_text(float shortfall, std::string_view resource);

}  // namespace game
