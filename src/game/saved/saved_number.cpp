#include "game/saved/saved_number.h"

#include <cmath>
#include <string>

#include "engine/format.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/world.h"

namespace game {

float saved_number(const engine::World& world, std::string_view key) {
    const float v = world.store().get_float(key, 0.0f);
    if (std::isfinite(v)) return v;
    const std::string message = "The saved value \"" + std::string(key) + "\" is " + engine::format_general(v) +
                                ", which is damaged; it counts as 0 until the game writes it again";
    // Read again later (a barracks rereads its total after each order): one entry is enough.
    if (!world.log().contains(message)) world.log().error(message);
    return 0.0f;
}

}  // namespace game
