/*
 * Turns the manager's training order into two lines of text, a duration and a troop count, and
 * hides the duration while the overlay is open.
 */
#include "game/hints/order_lines.h"

#include <cmath>
#include <string>

#include "engine/format.h"
#include "engine/ui.h"
#include "game/timers/countdown.h"
#include "game/troops/barracks_managers.h"

namespace game {

void TrainingOrderLines::on_frame() {
    if (manager == nullptr) return;
    // A saved order below 0 is no order: neither its time nor its size shows negative.
    const float order = manager->Training > 0 ? manager->Training : 0.0f;
    if (timeLabel != nullptr && overlay != nullptr) {
        const bool covered = overlay->is_open();
        if (timeLabel->game_object().active_self() == covered) timeLabel->game_object().set_active(!covered);
    }
    // The overlay can open while the order stays the same, so visibility is settled before this
    // return. The flag lets the first frame write even an order of 0, the field's starting value.
    if (shown_ && order == shownOrder_) return;
    shown_ = true;
    shownOrder_ = order;
    if (timeLabel != nullptr) {
        timeLabel->set_text("Time " + countdown_text(order * secondsPerTroop, CountdownLabel::hours_minutes_seconds));
    }
    if (orderLabel != nullptr) {
        const std::string n = engine::format_grouped(order, "");
        orderLabel->set_text(n + (n == "1" ? " troop" : " troops") + " in this order");
    }
}

}  // namespace game
