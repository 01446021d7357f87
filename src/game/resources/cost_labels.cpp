/*
 * Writes wheat and wood prices as short text in thousands, and reads such text back into a figure.
 * The two components refresh their labels every frame from an order's size or an upgrade's
 * woodCosting. cost_label_figure does the reverse with whole numbers only.
 */
#include "game/resources/cost_labels.h"

#include <charconv>
#include <cstdint>

#include "engine/format.h"
#include "engine/ui.h"
#include "game/troops/barracks_managers.h"

namespace game {

std::string weat_cost_text(float training) {
    // An order of 1000 gives 1000 / 16.65, shown as "60.06K".
    return engine::format_compact_k(static_cast<double>(training) / kWeatCostDivisor);
}

std::string wood_cost_text(float woodCosting) {
    return engine::format_compact_k(static_cast<double>(woodCosting) / kWoodCostDivisor);
}

std::optional<double> cost_label_figure(std::string_view text) {
    // "<whole>.<two decimals>K", read as whole numbers: the page's C++ library reads no decimals.
    const std::size_t point = text.find('.');
    // Exactly two digits and the K must follow the point: "60.06K" has it at 2 and a length of 6.
    if (point == std::string_view::npos || text.size() != point + 4 || text.back() != 'K') return std::nullopt;
    auto whole_number = [](std::string_view digits) -> std::optional<std::uint64_t> {
        std::uint64_t v = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // Refuses an empty part, a sign, a stray character or an overflow.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return v;
    };
    const auto thousands = whole_number(text.substr(0, point));
    const auto hundredths = whole_number(text.substr(point + 1, 2));
    if (!thousands || !hundredths) return std::nullopt;
    // One hundredth of a thousand is 10 units: 60 * 1000 + 6 * 10 = 60060.
    return static_cast<double>(*thousands) * 1000.0 + static_cast<double>(*hundredths) * 10.0;
}

void weatCost::on_frame() {
    for (TroopType type : kTroopTypes) {
        if (!forType[troop_index(type)]) continue;
        if (!missing_.check(*this, ToBeTraining, "weatCost", "ToBeTraining")) return;
        if (!missing_.check(*this, weatCostValue, "weatCost", "weatCostValue")) return;
        BarracksManager* manager = manager_of(*ToBeTraining, type);
        // A missing manager skips just this type, while the references above serve every type and
        // end the frame's work.
        if (!missing_.check(*this, manager, "weatCost", manager_class_name(type))) continue;
        // With more than one flag set the last one wins, as it always has.
        weatCostValue->set_text(text_.get(manager->Training, [&] { return weat_cost_text(manager->Training); }));
    }
}

void woodCost::on_frame() {
    if (!missing_.check(*this, woodCostValue, "woodCost", "woodCostValue")) return;
    woodCostValue->set_text(text_.get(woodCosting, [&] { return wood_cost_text(woodCosting); }));
}

}  // namespace game
