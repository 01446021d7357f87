/*
 * Turns window events into pause, save and focus calls on the world.
 */
#include "frontend/app_lifecycle.h"

#include "engine/world.h"

namespace frontend {

void AppLifecycle::hidden() {
    minimised_ = true;
    if (paused_) return;
    paused_ = true;
    world_.pause(true);
    world_.store().save();
}

bool AppLifecycle::shown() {
    minimised_ = false;
    if (!paused_) return false;
    paused_ = false;
    world_.pause(false);
    return true;
}

void AppLifecycle::focus(bool on) {
    // An empty focused_ equals neither true nor false, so the first report always gets through.
    if (focused_ == on) return;
    focused_ = on;
    world_.focus(on);
}

}  // namespace frontend
