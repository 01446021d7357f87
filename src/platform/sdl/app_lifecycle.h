#pragma once

#include <optional>

namespace engine {
class World;
}

namespace platform {

// The window's lifecycle as the game hears it: minimised or hidden is the pause (true), shown
// again is the pause (false), focus lost and gained; each once per change, however often SDL
// repeats its events.
class AppLifecycle {
public:
    explicit AppLifecycle(engine::World& world) : world_(world) {}

    void hidden();
    // True when this ended a pause (the frame clock then restarts).
    bool shown();
    void focus(bool on);
    bool minimised() const { return minimised_; }

private:
    engine::World& world_;
    bool paused_ = false;
    bool minimised_ = false;
    std::optional<bool> focused_;  // none yet
};

}  // namespace platform
