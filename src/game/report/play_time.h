#pragma once

#include "engine/component.h"

namespace game {

// Counts the seconds the game is played (the game scene running, not paused) into the key of our
// own "Stats.SecondsPlayed": written every ten seconds and at each pause and quit, so a crash
// loses at most ten.
class PlayTime final : public engine::Component {
public:
    static constexpr double kWriteEvery = 10;

    void on_frame() override;
    void on_pause(bool paused) override;
    void on_quit() override;

private:
    void write();
    double unsaved_ = 0;
};

}  // namespace game
