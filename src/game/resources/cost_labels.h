#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "game/common/cached_text.h"
#include "game/common/report_once.h"
#include "game/rules/barracks_table.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

// The price labels write figures in thousands with two decimals and "K", small ones too. The
// divisors are a little under 1000/60 and 1000/30, so the labels read a touch above the price.
inline constexpr double kWeatCostDivisor = 16.65;
inline constexpr double kWoodCostDivisor = 33.3;

// The wood an upgrade costs, 30 x woodCosting, in float arithmetic as it has always been paid and
// compared; the wood covers it with equality included.
inline float upgrade_wood_price(float woodCosting) { return 30.0f * woodCosting; }
inline bool can_pay_upgrade(float wood, float woodCosting) { return wood >= upgrade_wood_price(woodCosting); }

std::string weat_cost_text(float training);
std::string wood_cost_text(float woodCosting);
// The price a label shows, in the resource's own units: "60.06K" is 60,060. None for any other text.
std::optional<double> cost_label_figure(std::string_view text);

// The wheat price of the order being set in a training menu. The train button compares this
// label's text with "0.00K", so its form never depends on the device's language.
class weatCost final : public engine::Component {
public:
    engine::GameObject* ToBeTraining = nullptr;  // carries the barracks' manager
    engine::Label* weatCostValue = nullptr;
    // Which barracks it serves, by troop type (the manager whose order it prices).
    PerTroop<bool> forType{};
    bool& TenkaidoWeatCost = forType[troop_index(TroopType::Tenkaido)];
    bool& ShirotsoWeatCost = forType[troop_index(TroopType::Shirotso)];
    bool& MisakiWeatCost = forType[troop_index(TroopType::Misaki)];
    bool& AzurongWeatCost = forType[troop_index(TroopType::Azurong)];

    void on_frame() override;

private:
    ReportOnce missing_;
    CachedText<float> text_;
};

// The wood price of a building's next upgrade; also holds that price for the upgrade button and
// the upgrade countdown (30 × woodCosting wood).
class woodCost final : public engine::Component {
public:
    engine::Label* woodCostValue = nullptr;
    float woodCosting = 0;  // written by the building's level; its first value comes from the scene

    void on_frame() override;

private:
    ReportOnce missing_;
    CachedText<float> text_;
};

}  // namespace game
