#pragma once

#include <optional>

namespace engine {
class World;
}

namespace frontend {

// A window's or a page's lifecycle as the game hears it: minimised or hidden is the pause (true),
// then the save is flushed, since a hidden game may be ended by the system without another word;
// shown again is the pause (false), focus lost and gained; each once per change, however often
// the platform repeats its events.
class AppLifecycle {
public:
    explicit AppLifecycle(engine::World& world) : world_(world) {}

    void hidden();
    // True when this ended a pause (the frame clock then restarts).
    bool shown();
    void focus(bool on);
    bool minimised() const { return minimised_; }
    // Shown and not known to have lost the focus: what the player looks at.
    bool in_front() const { return !minimised_ && focused_.value_or(true); }

private:
    engine::World& world_;
    bool paused_ = false;
    bool minimised_ = false;
    std::optional<bool> focused_;  // none yet
};

}  // namespace frontend
