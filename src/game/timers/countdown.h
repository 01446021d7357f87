#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/component.h"
#include "game/common/cached_text.h"
#include "game/common/report_once.h"
#include "game/rules/countdown_row.h"

// The persistent countdown: the one mechanism under all twelve timed activities (two harvest
// regrows, six building upgrades, four training orders). It keeps the remaining time in memory,
// turns it into an absolute UTC end time when the activity starts and at every pause and quit (and
// flushes the store), and on start or resume recomputes it from that end time, finishing at once
// when it has passed.
//
// How a member plugs in:
//  - Kinds of member have a base of their own on top of this one: HarvestCountdown
//    (timers/harvest_countdowns.h) and ActivityCountdown (timers/activity_countdown.h), the base of
//    the training and upgrade countdowns. A member is then a final class with the game's name that
//    hands its row to that base; the row carries everything that tells members apart (keys, label
//    form, figures), so a member holds no logic of its own beyond its kind.
//  - The hooks below are what a kind decides: what marks the activity as running, what the frame
//    step does while it stands at 0, what a resume restores, the finish steps, the labels.
//  - The mechanism owns the frame step, pause and quit, LoadTimerData (restore), SaveTimerData
//    (store an end time) and OnCountdownFinished (logs "Countdown Timer Finished!", then runs the
//    member's finish steps).
namespace game {

// The label text of a remaining time: rounded to the millisecond, split into hours (whole days
// dropped), minutes and seconds, each cut to a whole number.
std::string countdown_text(double seconds, CountdownLabel form);

class Countdown : public engine::Component {
public:
    // Seconds left of the running activity, 0 when finished. Others may set it (the building
    // levels write the next upgrade's duration into their upgrade countdown).
    float timeRemaining = 0;
    // The end time last computed or restored (ticks of a UTC time).
    engine::Ticks endTime = 0;
    const std::string_view KEY_END_TIME;
    const std::string_view KEY_LAST_SYSTEM_TIME;

    void on_frame() override;
    // Pausing stores the end time; resuming does what the member's kind says (on_resumed).
    void on_pause(bool paused) override;
    void on_quit() override;

    // Restores timeRemaining from the stored end time; finishes when it has passed. A stored text
    // that is no time at all counts as passed: the error is logged and the activity finishes, so
    // a paid order never stays stuck behind its overlay.
    void LoadTimerData();
    // Writes endTime and the clock's reading now under the two keys, then flushes the store.
    void SaveTimerData();
    void OnCountdownFinished();
    void FormatTime();
    // Whether the activity runs (what the member's kind says marks it).
    bool running() const { return activity_running(); }

protected:
    explicit Countdown(const CountdownRow& row);

    const CountdownRow& countdown_row() const { return row_; }

    // --- what a kind of member decides
    virtual bool activity_running() const = 0;
    // The frame step's case "running, but at 0" (harvest members start their regrow here).
    virtual void on_running_at_zero() {}
    virtual void on_resumed() = 0;
    virtual void finish_steps() = 0;
    virtual void draw_labels(const std::string& text) = 0;

    // --- helpers for the kinds
    // endTime = UTC now + seconds (to the millisecond), then SaveTimerData.
    void store_end_in(double seconds);
    // timeRemaining = seconds and store its end: the fresh countdown of StartNewCountdown.
    void start_fresh(int seconds);
    void keep_running_in_background();
    std::int32_t saved_flag() const;
    void write_flag(std::int32_t value);

    // Reports each missing scene reference once.
    ReportOnce missing_;

private:
    void store_remaining();

    CountdownRow row_;
    CachedText<std::int64_t> text_;
};

}  // namespace game
