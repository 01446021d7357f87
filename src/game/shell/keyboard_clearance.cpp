#include "game/shell/keyboard_clearance.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/world.h"

namespace game {

void KeyboardClearance::on_start() {
    if (box == nullptr) world().log().error("KeyboardClearance on \"" + game_object().path() + "\": no box to move");
}

void KeyboardClearance::on_frame() {
    if (box == nullptr || world().input().touch_count() > 0) return;
    // Placed anew while raised (the screen turned to its other form): it rests where it is now.
    if (box->anchored_position.y != placed_y_) lift_ = 0;
    float lift = 0;
    if (const float covered = world().obscured_bottom(); covered > 0) {
        // Measured where the box rests (wherever the layout put it), so its own lift never feeds back.
        const engine::ScreenRect r = engine::screen_rect(box->game_object());
        const engine::ScreenRect top = engine::screen_rect(keepInView != nullptr ? *keepInView : box->game_object());
        const float bottom_at_rest = r.y - lift_;
        const float top_at_rest = top.y + top.h - lift_;
        const float room_above = world().screen_size().y - margin - top_at_rest;
        lift = std::clamp(covered + margin - bottom_at_rest, 0.0f, std::max(0.0f, room_above));
    }
    box->anchored_position.y += lift - lift_;
    lift_ = lift;
    placed_y_ = box->anchored_position.y;
    // A card too tall for what is seen shrinks into it, so that the field and Start both show.
    box->fit_clear_bottom = world().obscured_bottom();
}

}  // namespace game
