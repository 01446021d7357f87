#pragma once

#include <cstdint>
#include <string>

#include "game/timers/countdown.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

struct HarvestCountdownRow {
    CountdownRow countdown;
    float regrow_seconds;
};

inline constexpr HarvestCountdownRow kWeatHarvestRow{
    {"addWeatCountdown", keys::kWeatHarvestKeys, CountdownLabel::minutes_seconds}, 15.0f};
inline constexpr HarvestCountdownRow kWoodHarvestRow{
    {"addWoodCountdown", keys::kWoodHarvestKeys, CountdownLabel::minutes_seconds}, 20.0f};

// A field's regrow countdown. It runs while harvestWeat is true; the field's tap sets it while the
// countdown stands at 0, and the next frame step starts the regrow and stores its end at once (the
// tap's frame, so the ready flag 0 is never committed beside an end time of an earlier cycle): a
// start after a crash goes on from that end. Finishing makes the field ready again (ready flag 1).
// Ready fields stay ready: nothing piles up while the game is closed.
class HarvestCountdown : public Countdown {
public:
    // True from the start, so that a new game grows its first harvest at once and a regrow cut
    // short by closing the game goes on after a restart; a ready field sets it to false at start.
    bool harvestWeat = true;
    std::int32_t weatHaventHavested = 0;  // 1 when the field is ready; mirrors the ready flag
    std::int32_t countdownDuration = 3600;  // for StartNewCountdown only
    engine::GameObject* HarvestWeatCollider = nullptr;  // the field's tappable object
    engine::GameObject* harvestTimerHolder = nullptr;
    engine::Label* HarvestTimer = nullptr;

    // Restore, keep running in the background, then a ready field is made ready.
    void on_start() override;

    void StartNewCountdown() { start_fresh(countdownDuration); }
    // The tap's side: the field is no longer ready.
    void WeatHaventHarvestedVoid();

protected:
    explicit HarvestCountdown(const HarvestCountdownRow& row) : Countdown(row.countdown), row_(row) {}

    bool activity_running() const override { return harvestWeat; }
    void on_running_at_zero() override;
    void on_resumed() override { LoadTimerData(); }
    void finish_steps() override;
    void draw_labels(const std::string& text) override;

private:
    void make_ready_visible();

    HarvestCountdownRow row_;
};

class addWeatCountdown final : public HarvestCountdown {
public:
    addWeatCountdown() : HarvestCountdown(kWeatHarvestRow) {}
};

class addWoodCountdown final : public HarvestCountdown {
public:
    addWoodCountdown() : HarvestCountdown(kWoodHarvestRow) {}
};

}  // namespace game
