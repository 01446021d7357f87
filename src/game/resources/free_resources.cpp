#include "game/resources/free_resources.h"

#include "game/common/scene_refs.h"
#include "game/power/player_power.h"
#include "game/resources/player_weat.h"

namespace game {

void FreeResources::on_start() {
    // The stores load their totals at creation, so the bonus adds to the saved totals even when
    // this component starts before them.
    if (auto* store = component_on<PlayerWood>(*this, wood, "FreeResources", "wood")) store->freeWood();
    if (auto* store = component_on<PlayerWeat>(*this, wheat, "FreeResources", "wheat")) store->freeWheat();
    if (auto* power = component_on<game::PlayerPower>(*this, PlayerPower, "FreeResources", "PlayerPower")) {
        power->freePower();
    }
}

}  // namespace game
