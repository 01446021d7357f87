#pragma once

#include <cstdint>

#include "engine/component.h"
#include "game/rules/reward.h"

namespace engine {
class GameObject;
}

namespace game {

// The one road from a milestone to an item: each reward grants one item into the registered
// inventory and raises the new-item badge by one.
class RewardSystem final : public engine::Component {
public:
    // The object carrying the InventoryNotification.
    engine::GameObject* badgeCounter = nullptr;

    void RewardItem1() { Grant(1); }
    void RewardItem2() { Grant(2); }
    void RewardItem3() { Grant(3); }
    void RewardItem4() { Grant(4); }
    void RewardItem5() { Grant(5); }
    void RewardItem6() { Grant(6); }
    void RewardItem7() { Grant(7); }
    void RewardItem8() { Grant(8); }
    void RewardItem9() { Grant(9); }
    void RewardItem10() { Grant(10); }
    void RewardItem11() { Grant(11); }
    void RewardItem12() { Grant(12); }
    void RewardItem13() { Grant(13); }
    void RewardItem14() { Grant(14); }
    // A table's reward: its item, nothing for none.
    void Give(Reward reward) {
        if (reward) Grant(reward.item);
    }

private:
    void Grant(std::int32_t itemNumber);
};

}  // namespace game
