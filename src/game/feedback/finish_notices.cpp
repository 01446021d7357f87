#include "game/feedback/finish_notices.h"

#include <algorithm>

#include "engine/world.h"
#include "game/timers/activity_countdown.h"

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
        const ActivityCountdown* c = activities[i].countdown;
        const bool running = c != nullptr && c->trainingTenkaidoSave == 1;
        if (!first && running && !running_[i] && c->timeRemaining > 60) ++long_starts_;
        running_[i] = running;
    }
}

std::vector<FinishNotice> FinishNotices::upcoming() const {
    std::vector<FinishNotice> out;
    for (const Watched& w : activities) {
        if (w.countdown == nullptr || w.countdown->trainingTenkaidoSave != 1 || w.countdown->endTime <= 0) continue;
        out.push_back({w.countdown, w.countdown->endTime, w.text ? w.text() : std::string()});
    }
    std::stable_sort(out.begin(), out.end(), [](const FinishNotice& a, const FinishNotice& b) { return a.at < b.at; });
    return out;
}

}  // namespace game
