#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class World;
}

namespace frontend {

// Follows the sounds the game starts, for a front end that plays them: each sound once, in order.
class SoundCues {
public:
    // Calls `play` with the clip of every sound started since the last call; while muted they
    // pass unheard.
    void update(const engine::World& world, bool muted, const std::function<void(const std::string&)>& play);

private:
    std::uint64_t seen_ = 0;  // absolute number of the next media event to look at
};

}  // namespace frontend
