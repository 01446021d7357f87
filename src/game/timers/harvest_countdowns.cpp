#include "game/timers/harvest_countdowns.h"

#include "engine/game_object.h"
#include "engine/ui.h"

namespace game {

void HarvestCountdown::on_start() {
    LoadTimerData();
    keep_running_in_background();
    weatHaventHavested = saved_flag();
    if (weatHaventHavested == 1) {
        harvestWeat = false;
        make_ready_visible();
    }
}

void HarvestCountdown::WeatHaventHarvestedVoid() {
    weatHaventHavested = 0;
    write_flag(0);
    // A ready field keeps whatever its start restored (an end still ahead after the clock went
    // back): the regrow of this harvest starts whole in the next frame step, never from that.
    timeRemaining = 0;
}

void HarvestCountdown::on_running_at_zero() {
    timeRemaining = row_.regrow_seconds;
    store_end_in(timeRemaining);
}

void HarvestCountdown::finish_steps() {
    harvestWeat = false;
    make_ready_visible();
    weatHaventHavested = 1;
    write_flag(1);
}

void HarvestCountdown::make_ready_visible() {
    const auto name = countdown_row().class_name;
    if (missing_.check(*this, HarvestWeatCollider, name, "HarvestWeatCollider")) HarvestWeatCollider->show();
    if (missing_.check(*this, harvestTimerHolder, name, "harvestTimerHolder")) harvestTimerHolder->hide();
}

void HarvestCountdown::draw_labels(const std::string& text) {
    if (missing_.check(*this, HarvestTimer, countdown_row().class_name, "HarvestTimer")) HarvestTimer->set_text(text);
}

}  // namespace game
