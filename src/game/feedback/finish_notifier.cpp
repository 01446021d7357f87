#include "game/feedback/finish_notifier.h"

#include <algorithm>

#include "engine/world.h"
#include "game/feedback/finish_notices.h"
#include "game/shell/finish_setting.h"

namespace game {

void FinishNotifier::step(engine::World& world, bool in_front) {
    const FinishNotices* notices = FinishNotices::Instance(world);
    const engine::Ticks now = world.clock().utc_now();
    std::vector<FinishNotice> upcoming;
    if (notices != nullptr) upcoming = notices->upcoming();
    auto still_running = [&](const Known& k) {
        return std::any_of(upcoming.begin(), upcoming.end(),
                           [&](const FinishNotice& n) { return n.activity == k.activity; });
    };
    // What ended before the first look (at start-up, while the game was closed) is the report's.
    const bool first = !started_;
    started_ = true;
    const bool tell = !first && !in_front && tell_when_finished(world.store());
    const bool tell_regrows = tell && tell_when_field_ready(world.store());
    for (Known& k : known_) {
        if (k.told) continue;
        // Ended: its time has come (a paused game has not finished it yet), or the game finished
        // it in a frame a moment before. (Its end time moves by a hair at each pause, when the
        // countdown takes it up again: an activity is known by its countdown alone.)
        if (k.at > now && still_running(k)) continue;
        k.told = true;
        if (!(k.regrow ? tell_regrows : tell)) continue;
        sink_.show(k.text);
        sink_.badge(++unseen_);
    }
    if (in_front && unseen_ > 0) {
        unseen_ = 0;
        sink_.badge(0);
    }
    // Kept: what still runs, told or not, so that nothing is told twice.
    std::vector<Known> next;
    for (const FinishNotice& n : upcoming) {
        const auto same = std::find_if(known_.begin(), known_.end(),
                                       [&](const Known& k) { return k.activity == n.activity; });
        const bool told = same != known_.end() ? same->told : first && n.at <= now;
        next.push_back({n.activity, n.at, n.text, n.regrow, told});
    }
    known_ = std::move(next);
}

}  // namespace game
