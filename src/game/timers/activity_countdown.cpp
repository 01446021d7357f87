/*
 * Ties an order's saved in-progress flag to what the player sees. Start-up reads the flag,
 * restores the end time if it is 1, and only then picks the panel, because the restore itself can
 * finish the activity and clear the flag. The mark helpers keep memory and store in step, and the
 * derived kinds combine them with the panel helpers.
 */
#include "game/timers/activity_countdown.h"

#include "engine/game_object.h"
#include "engine/ui.h"

namespace game {

ActivityCountdown::ActivityCountdown(const CountdownRow& row, FlagRead flag_read)
    : Countdown(row), flag_read_(flag_read) {}

void ActivityCountdown::on_create() {
    if (flag_read_ == FlagRead::at_creation) trainingTenkaidoSave = saved_flag();
}

void ActivityCountdown::on_start() {
    if (flag_read_ == FlagRead::at_start) trainingTenkaidoSave = saved_flag();
    if (trainingTenkaidoSave == 1) LoadTimerData();
    keep_running_in_background();
    // A restore that finished has set the flag back to 0.
    if (trainingTenkaidoSave != 1) {
        hide_timer_holder();
    } else {
        show_overlay();
    }
}

void ActivityCountdown::on_resumed() {
    // The flag in memory is used as it stands, without reading the store again. An end time that
    // passed during the pause runs the finish steps inside this call.
    if (trainingTenkaidoSave == 1) LoadTimerData();
}

void ActivityCountdown::draw_labels(const std::string& text) {
    const auto name = countdown_row().class_name;
    if (missing_.check(*this, countdownTimer, name, "countdownTimer")) countdownTimer->set_text(text);
    if (missing_.check(*this, TenkaidoTroopsTimer, name, "TenkaidoTroopsTimer")) TenkaidoTroopsTimer->set_text(text);
}

void ActivityCountdown::mark_running() {
    trainingTenkaidoSave = 1;
    // write_flag only sets the value; the flush comes with the SaveTimerData call inside
    // store_end_in.
    write_flag(1);
}

void ActivityCountdown::mark_idle() {
    trainingTenkaidoSave = 0;
    write_flag(0);
}

void ActivityCountdown::show_overlay() {
    if (!missing_.check(*this, trainingTroopsHolder, countdown_row().class_name, "trainingTroopsHolder")) return;
    trainingTroopsHolder->open();
}

void ActivityCountdown::hide_overlay() {
    if (!missing_.check(*this, trainingTroopsHolder, countdown_row().class_name, "trainingTroopsHolder")) return;
    trainingTroopsHolder->close();
}

void ActivityCountdown::show_timer_holder() {
    if (!missing_.check(*this, TenkaidoTimerHolder, countdown_row().class_name, "TenkaidoTimerHolder")) return;
    TenkaidoTimerHolder->show();
}

void ActivityCountdown::hide_timer_holder() {
    if (!missing_.check(*this, TenkaidoTimerHolder, countdown_row().class_name, "TenkaidoTimerHolder")) return;
    TenkaidoTimerHolder->hide();
}

}  // namespace game
