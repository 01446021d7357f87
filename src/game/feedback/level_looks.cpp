/*
 * Each frame turns the stored level into a look, then sizes the sprite and switches the pieces to
 * match. Sizing starts from `baseSize`, so scales never compound.
 */
#include "game/feedback/level_looks.h"

#include "engine/game_object.h"
#include "engine/saturate.h"
#include "engine/world_objects.h"
#include "game/buildings/building_levels.h"

namespace game {

int LevelLooks::look_of(int stored_level) {
    // Stored 9 shows as 10, giving look 1; saturating keeps the largest int from overflowing.
    const int shown = engine::saturating_add(stored_level, 1);
    int look = 0;
    for (int i = 0; i < kLooks; ++i) {
        if (shown >= kFirstLevel[static_cast<std::size_t>(i)]) look = i;
    }
    return look;
}

void LevelLooks::on_frame() {
    if (level == nullptr || sprite == nullptr) return;
    const int look = look_of(level->TenkaidoBuildingLevel);
    const float k = scale[static_cast<std::size_t>(look)];
    sprite->size = {baseSize.x * k, baseSize.y * k};
    for (int i = 0; i < kLooks; ++i) {
        engine::GameObject* piece = pieces[static_cast<std::size_t>(i)];
        if (piece != nullptr && piece->active_self() != (i <= look)) piece->set_active(i <= look);
    }
}

}  // namespace game
