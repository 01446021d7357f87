#pragma once

namespace frontend {

// How often a shown game runs its frames. While anything moves or the player does anything, at
// the frame rate the game asks for. Once its picture has stood still for a second with no
// input, at a third of it: a game left open for hours then wakes a few times less often, and the
// loop waits for input rather than sleeping blind, so a tap is answered at once. The first change
// after such a stillness (a field ripening, a countdown's next second) comes at most one slow
// frame late; from there on every frame runs again. Game time is measured, never counted in
// frames, so the game plays the same either way.
class FramePace {
public:
    static constexpr double kStillSeconds = 1.0;
    static constexpr int kSlowdown = 3;

    // After a frame at time `now` (seconds): whether it changed the picture or input came.
    void frame_done(double now, bool active) {
        // The first frame counts as a change: a game just shown runs at its rate for a while.
        if (active || !started_) last_active_ = now;
        started_ = true;
    }
    // While the picture stands still; the loop then waits for input up to the next frame.
    bool still(double now) const { return started_ && now - last_active_ >= kStillSeconds; }
    // The time from one frame to the next.
    double period(double now, double frame_period) const {
        return still(now) ? frame_period * kSlowdown : frame_period;
    }

private:
    double last_active_ = 0;
    bool started_ = false;
};

}  // namespace frontend
