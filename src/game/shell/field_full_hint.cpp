/*
 * Turns a text field's fullness into a hint's visibility each frame; an unset pointer changes
 * nothing.
 */
#include "game/shell/field_full_hint.h"

#include "engine/game_object.h"

namespace game {

void FieldFullHint::on_frame() {
    if (field == nullptr || hint == nullptr) return;
    hint->set_active(field->full());
}

}  // namespace game
