#include "game/hints/price_shortfall.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "game/resources/cost_labels.h"
#include "game/resources/resource_store.h"
#include "game/timers/activity_countdown.h"

namespace game {

std::string need_text(float shortfall, std::string_view resource) {
    return "Need " + resource_counter_text(shortfall) + " more " + std::string(resource);
}

void PriceShortfall::on_frame() {
    if (priceLabel == nullptr || needLabel == nullptr || !price || !held) return;
    const bool running = activity != nullptr && activity->trainingTenkaidoSave == 1;
    const bool price_shown = priceObject == nullptr || priceObject->active_in_hierarchy();
    const float cost = price();
    const float have = held();
    const bool short_of = !running && price_shown && cost > 0 && have < cost;
    priceLabel->color = short_of ? shortColor : normal;
    if (short_of) {
        // Reckoned from the price as its label shows it (a touch above the one paid), so that
        // the two read alike; whether it shows at all follows the price paid.
        const double shown = cost_label_figure(priceLabel->text()).value_or(cost);
        const float shortfall = static_cast<float>(std::max(shown, static_cast<double>(cost)) - have);
        needLabel->set_text(text_.get(shortfall, resource, [&] { return need_text(shortfall, resource); }));
    }
    engine::GameObject& line = needLabel->game_object();
    if (line.active_self() != short_of) line.set_active(short_of);
}

}  // namespace game
