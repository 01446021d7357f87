#include "game/hints/price_shortfall.h"

#include "engine/game_object.h"
#include "engine/ui.h"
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
        const float shortfall = cost - have;
        needLabel->set_text(text_.get(shortfall, resource, [&] { return need_text(shortfall, resource); }));
    }
    engine::GameObject& line = needLabel->game_object();
    if (line.active_self() != short_of) line.set_active(short_of);
}

}  // namespace game
