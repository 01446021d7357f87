#include "game/feedback/finish_notices.h"

#include <algorithm>

#include "engine/world.h"
#include "game/timers/countdown.h"

namespace game {

FinishNotices::~FinishNotices() { world().clear_instance(this); }

FinishNotices* FinishNotices::Instance(const engine::World& world) { return world.instance<FinishNotices>(); }

void FinishNotices::on_create() {
    if (Instance(world()) == nullptr) world().set_instance(this);
}

void FinishNotices::on_frame() {
    // What was running at the first frame was started before this run.
    const bool first = running_.empty();
    running_.resize(activities.size(), false);
    for (std::size_t i = 0; i < activities.size(); ++i) {
        const Countdown* c = activities[i].countdown;
        const bool running = c != nullptr && c->running();
        if (!first && running && !running_[i] && c->timeRemaining > 60 && !activities[i].regrow) ++long_starts_;
        running_[i] = running;
    }
}

std::vector<FinishNotice> FinishNotices::upcoming() const {
    std::vector<FinishNotice> out;
    for (const Watched& w : activities) {
        // Running at 0 is a moment between two states (a field just harvested starts its regrow at
        // the next step, with the end of an earlier one still stored): nothing to tell of yet.
        const Countdown* c = w.countdown;
        if (c == nullptr || !c->running() || c->timeRemaining <= 0 || c->endTime <= 0) continue;
        out.push_back({c, c->endTime, w.text ? w.text() : std::string(), w.regrow});
    }
    std::stable_sort(out.begin(), out.end(), [](const FinishNotice& a, const FinishNotice& b) { return a.at < b.at; });
    return out;
}

}  // namespace game
