/*
 * Runs the layout steps in order, once for each change of the screen size.
 */
#include "scenes/screen_reflow.h"

#include "engine/world.h"

namespace scenes {

void ScreenReflow::reflow() {
    const engine::Vec2 s = world().screen_size();
    // A step added after this has run waits for the next change.
    if (s.x == laid_out_.x && s.y == laid_out_.y) return;
    laid_out_ = s;
    for (auto& step : steps) step(s);
}

}  // namespace scenes
