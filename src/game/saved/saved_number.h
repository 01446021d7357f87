#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace game {

// A float the game counts with (a resource, the power, a troop total, an order), read from the
// save. An imported save keeps whatever it was given, and a NaN or an infinity there would show
// on the counters and poison every sum: such a value is taken as damaged, logged once and read
// as 0. The save keeps it until the game writes that key again.
float saved_number(const engine::World& world, std::string_view key);

}  // namespace game
