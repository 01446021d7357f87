#pragma once

#include <cstdint>

namespace game {

// A milestone's reward as the tables hold it: the item it grants (RewardSystem::RewardItem<N>),
// 0 for none.
struct Reward {
    std::int32_t item = 0;

    constexpr explicit operator bool() const { return item != 0; }
};

}  // namespace game
