/*
 * Asks `when` each frame and switches `target` only if its state differs.
 */
#include "game/feedback/shown_with.h"

#include "engine/game_object.h"

namespace game {

void ShownWith::on_frame() {
    if (target == nullptr || !when) return;
    const bool on = when();
    if (target->active_self() != on) target->set_active(on);
}

}  // namespace game
