/*
 * Each frame compares the building's level with the top one and switches only those next-upgrade
 * lines whose own active flag differs.
 */
#include "scenes/top_level_lines.h"

#include "engine/game_object.h"
#include "game/buildings/building_levels.h"
#include "game/rules/level_tables.h"

namespace scenes {

void TopLevelHidesNextUpgrade::on_frame() {
    if (level == nullptr) return;
    const bool shown = level->TenkaidoBuildingLevel < game::levels::kTopLevel;
    for (engine::GameObject* line : lines) {
        if (line != nullptr && line->active_self() != shown) line->set_active(shown);
    }
}

}  // namespace scenes
