#include "frontend/frame_pace.h"

#include <algorithm>

namespace frontend {

void FramePace::drawn(double now, float bars) {
    // Bars whose ends moved since the last drawn frame move on at that pace: the next look is
    // when the farthest is a step on again.
    if (bars > 0 && now > drawn_at_) creep_due_ = now + std::min((now - drawn_at_) / bars, kLongestSleep);
    drawn_at_ = now;
    creep_seen_at_ = -kNever;
    creep_seen_ = 0;
}

bool FramePace::draw(double now, bool input, const drawing::PictureChange& change) {
    using Kind = drawing::PictureChange::Kind;
    // A game just shown runs every frame for a while.
    if (!started_ || input) busy_until_ = now + kBusySeconds;
    started_ = true;
    held_until_ = kNever;
    creep_due_ = kNever;
    switch (change.kind) {
        case Kind::none: return false;
        case Kind::motion:
            busy_until_ = now + kBusySeconds;
            drawn(now, change.creep);
            return true;
        case Kind::step:
            // Answering input is never held back; otherwise steps are gathered.
            if (busy(now) || now >= drawn_at_ + kGatherSeconds) {
                drawn(now, change.creep);
                return true;
            }
            held_until_ = drawn_at_ + kGatherSeconds;
            return false;
        case Kind::creep: {
            // The bars' pace since the last look tells when the farthest is a pixel on; without
            // one yet, look again soon.
            double due = now + kGatherSeconds;
            if (creep_seen_at_ > drawn_at_ && change.creep > creep_seen_ && now > creep_seen_at_) {
                const double rate = (change.creep - creep_seen_) / (now - creep_seen_at_);
                due = now + (1.0 - change.creep) / rate;
            }
            creep_due_ = std::min(due, now + kLongestSleep);
            creep_seen_at_ = now;
            creep_seen_ = change.creep;
            return false;
        }
    }
    return false;
}

FramePace::Wake FramePace::next(double now, double period, double change_in) const {
    if (busy(now)) return {now + period, true};
    double at = std::min({now + kLongestSleep, now + change_in + kPastDue, held_until_, creep_due_});
    // Never sooner than the game's own rate.
    return {std::max(at, now + period), false};
}

}  // namespace frontend
