/*
 * Words the reward popups ahead of time: two free functions build the sentences, and each
 * component's refresh feeds them the tracker's present numbers. Refreshing stops while the popup
 * is active, so its words stay put even when the counts move on. The cached text is keyed by the
 * same values the sentence is built from.
 */
#include "game/hints/reward_texts.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "game/rewards/milestone_trackers.h"
#include "game/troops/barracks_managers.h"

namespace game {

std::string upgrade_reward_text(std::int32_t upgrades, std::int32_t every, std::string_view building,
                                std::string_view items) {
    return std::to_string(upgrades) + " upgrades of the " + std::string(building) + ": " + std::string(items) +
           ". Next reward after " + std::to_string(every) + " more upgrades.";
}

// The loops need kTroopMilestones in ascending order, so that the last match is the highest. If it
// held 20, 50 and 100, going from 10 to 60 would pass two and give "reached 50 troops", " x2" and
// a next reward at 100.
std::string troop_reward_text(std::int32_t from, std::int32_t to, std::string_view army, std::string_view item) {
    std::int32_t reached = 0;
    int passed = 0;
    for (std::int32_t m : kTroopMilestones) {
        if (from < m && m <= to) {
            reached = m;
            ++passed;
        }
    }
    // Nothing passed yet: what the next milestone will say.
    std::int32_t next_after = to;
    if (passed == 0) {
        for (std::int32_t m : kTroopMilestones) {
            if (m > to) {
                reached = m;
                passed = 1;
                break;
            }
        }
        // Search on from the announced milestone, not from the total, or the same one would be
        // named again as the next reward.
        next_after = reached;
    }
    std::string s = "Your " + std::string(army) + " army reached " + std::to_string(reached) + " troops: " +
                    std::string(item) + (passed > 1 ? " x" + std::to_string(passed) : "") + ".";
    for (std::int32_t m : kTroopMilestones) {
        if (m > next_after) return s + " Next reward at " + std::to_string(m) + " troops.";
    }
    return s + " That was the last troop reward.";
}

void UpgradeRewardText::refresh() {
    if (tracker == nullptr || text == nullptr || (popup != nullptr && popup->active_self())) return;
    const std::int32_t every = tracker->countToReward;
    if (every <= 0) return;
    // The next multiple of the step above the count: the one the next popup is shown at. A saved
    // count below 0 says no more than 0 does.
    const std::int32_t count = std::max(tracker->upgradeCount, std::int32_t{0});
    // With a step of 3, a count of 4 gives (4 / 3 + 1) * 3 = 6, and so does a count of exactly 3.
    const std::int32_t next = engine::saturating_mul(engine::saturating_add(count / every, std::int32_t{1}), every);
    text->set_text(text_.get(next, every, building, items, [&] { return upgrade_reward_text(next, every, building, items); }));
}

void TroopRewardText::refresh() {
    if (tracker == nullptr || manager == nullptr || text == nullptr || (popup != nullptr && popup->active_self())) {
        return;
    }
    const std::int32_t from = tracker->lastCheckedTroopCount;
    const std::int32_t to = whole_troops(manager->Total_Tenkaido_troops);
    text->set_text(text_.get(from, to, army, item, [&] { return troop_reward_text(from, to, army, item); }));
}

}  // namespace game
