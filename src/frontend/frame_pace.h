#pragma once

#include <limits>

#include "drawing/picture_change.h"

namespace frontend {

// When a shown game runs its frames and which of them it draws. Game time is measured, never
// counted in frames, so the game plays the same however often its steps run.
//  - While anything moves (a tween, a glide, a drag, icons in flight) and for a second after it
//    or after input, every frame runs at the game's rate and every change is drawn at once.
//  - Otherwise a frame is drawn only when it can be seen to change: a progress bar's end that
//    moved less than a pixel (drawing::PictureChange) brings none; bars that moved a pixel and
//    texts changed in place (a countdown's next second) are gathered, at most 10 frames a second.
//  - Between such frames the loop sleeps until the next thing due: the world's next change (a
//    countdown's next second, a scheduled call), a bar's next pixel, a gathered change, and at
//    the latest a second on; input wakes it at once.
class FramePace {
public:
    static constexpr double kBusySeconds = 1.0;
    static constexpr double kGatherSeconds = 0.1;
    static constexpr double kLongestSleep = 1.0;
    // A change said to be due is looked at this long after it, so that it has happened.
    static constexpr double kPastDue = 0.001;
    // The most game time one frame steps: a stall (a debugger, a suspended machine) is not one
    // giant step, while a still game's sleep, and a late wake from it, are stepped whole.
    static constexpr double kLongestStep = 2.0;

    // After the step of a frame at `now` (seconds): whether to draw it. `input`: input came
    // since the last frame; `change`: how the frame differs from the picture shown.
    bool draw(double now, bool input, const drawing::PictureChange& change);

    struct Wake {
        double at;  // when the next frame is due
        bool beat;  // at the game's rate, every frame (a page's animation frames); else asleep until then
    };
    // After a frame at `now`: when the next one runs. `period`: the game's frame period;
    // `change_in`: seconds to the world's next change (engine::World::next_change_in()).
    Wake next(double now, double period, double change_in) const;

    bool busy(double now) const { return now < busy_until_; }

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void drawn(double now, float bars);

    bool started_ = false;
    double busy_until_ = -kNever;
    double drawn_at_ = -kNever;
    double held_until_ = kNever;  // a gathered change is drawn then
    double creep_due_ = kNever;   // a bar's end is a pixel on then, as far as its pace tells
    // The last creep seen since the last drawn frame, for the bars' pace.
    double creep_seen_at_ = -kNever;
    float creep_seen_ = 0;
};

}  // namespace frontend
