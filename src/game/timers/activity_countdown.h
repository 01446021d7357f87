#pragma once

#include <cstdint>
#include <string>

#include "game/timers/countdown.h"

namespace engine {
class GameObject;
class Label;
class PanelGroup;
}  // namespace engine

namespace game {

// When a kind reads its saved in-progress flag: the upgrade countdowns at creation (their
// building's level component sets timeRemaining at creation too, and a running upgrade's restore
// at start must replace it), the training countdowns when they start.
enum class FlagRead { at_creation, at_start };

// The base of the countdowns whose activity the player starts and pays for: the four training
// orders and the six building upgrades. It runs while trainingTenkaidoSave is 1 (a mirror of the
// saved in-progress flag), draws the hours:minutes:seconds text on both labels, and shows an
// overlay that catches touches while the activity runs.
//
// A kind on top of it (TrainingCountdown, BuildingUpgradeCountdown) adds its scene references,
// its startTraingOrder and its finish_steps(), built from the helpers below:
//   startTraingOrder: mark_running(); show_overlay(); ...pay, set timeRemaining...;
//                     store_end_in(timeRemaining);
//   finish_steps:     hide_overlay(); mark_idle(); hide_timer_holder(); ...the kind's calls...
// Starting: on_create / on_start here read the flag (per FlagRead), restore if it is 1, ask to
// keep running in the background, then hide TenkaidoTimerHolder when idle or show the overlay.
// Resuming restores only while the flag is 1.
class ActivityCountdown : public Countdown {
public:
    // 1 while the activity runs; the field keeps this name in every member.
    std::int32_t trainingTenkaidoSave = 0;
    engine::Label* countdownTimer = nullptr;       // on the screen
    engine::Label* TenkaidoTroopsTimer = nullptr;  // in the world
    engine::PanelGroup* trainingTroopsHolder = nullptr;  // the overlay
    engine::GameObject* TenkaidoTimerHolder = nullptr;

    void on_create() override;
    void on_start() override;

protected:
    ActivityCountdown(const CountdownRow& row, FlagRead flag_read);

    bool activity_running() const override { return trainingTenkaidoSave == 1; }
    void on_resumed() override;
    void draw_labels(const std::string& text) override;

    // trainingTenkaidoSave = 1 and 1 written under the in-progress flag.
    void mark_running();
    // trainingTenkaidoSave = 0 and 0 written under the in-progress flag.
    void mark_idle();
    // Overlay opaque and catching touches / invisible and letting touches through.
    void show_overlay();
    void hide_overlay();
    void show_timer_holder();
    void hide_timer_holder();

private:
    FlagRead flag_read_;
};

}  // namespace game
