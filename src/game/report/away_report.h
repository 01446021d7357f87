#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "game/report/away_state.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game {

// The report of time away. At a start after the game was closed, and at a resume after a pause, of
// at least a minute, it says how long the player was away and what happened meanwhile. It compares
// the saved state as it was before the game caught up (read at creation, or at the resume before
// the countdowns restore) with the state a moment later, once the countdowns and the troop trackers
// have finished what was due. It never shows on a first start (nothing was seen before) and waits
// for the first-run message and its gift to be gone.
class AwayReport final : public engine::Component {
public:
    AwayRows rows;
    engine::GameObject* panel = nullptr;  // shown with the report
    engine::Label* heading = nullptr;     // the time away
    std::vector<engine::Label*> lines;    // one a line; the unused ones are hidden
    // Called with the number of lines before the report shows, so the scene can fit the card.
    std::function<void(std::size_t)> fitLines;
    // Objects the report waits for while any is shown.
    std::vector<engine::GameObject*> waitFor;

    // Shortest time away that makes a report, in seconds.
    static constexpr double kShortestAway = 60;
    // Game seconds between the snapshot and the report: the troop trackers look once a second.
    static constexpr double kSettleSeconds = 1.25;
    // Game seconds between two writes of the time last seen while the game runs (it is written
    // at every pause and quit too): a game left open writes a row now and then, not every second,
    // and a crash overstates the time away by no more than this, well inside kShortestAway.
    static constexpr double kSeenEvery = 15;

    void on_create() override;
    void on_frame() override;
    void on_pause(bool paused) override;
    void on_quit() override;

    // Hides the report (its close button, Escape, a tap outside it).
    void Close();

private:
    void begin(engine::Ticks now);
    void compose();
    void write_last_seen();

    std::optional<AwaySnapshot> before_;
    double away_seconds_ = 0;
    double settle_at_ = 0;
    bool pending_ = false;  // composed, waiting to be shown
    double next_seen_write_ = 0;
};

}  // namespace game
