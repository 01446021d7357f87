#pragma once

#include <vector>

#include "engine/component.h"

namespace engine {
class GameObject;
class PanelGroup;
}  // namespace engine

namespace scenes {

// One popup on the screen at a time. The game shows its popups as it always did (a tracker shows
// its reward popup, the report of time away its card, the level toast its toast); each waits
// here, shown but faded out by its panel group and letting touches through, until it is its turn.
// The one on the screen stays until it is hidden; then the first shown one in `entries` order
// takes its place. A toast (an entry that yields) gives way to any other that comes due: it fades
// out and comes back after it, its seconds counting only while it is seen. An entry without a group (the first-run message) is never held: while it
// shows, the others wait. Runs after the game's frame steps (its object is made last), and a
// popup shown later in a frame (a tracker's once-a-second check) starts faded out, so none is
// ever drawn over another, not even for one frame.
class PopupQueue final : public engine::Component {
public:
    struct Entry {
        engine::GameObject* object = nullptr;
        engine::PanelGroup* group = nullptr;
        bool yields = false;
    };
    // In the order they take their turn.
    std::vector<Entry> entries;

    void on_start() override;
    void on_frame() override;

    // The popup on the screen, or null.
    const engine::GameObject* showing() const { return current_; }

private:
    void fade_out_waiting();
    const Entry* entry_of(const engine::GameObject* object) const;
    bool other_due() const;
    engine::GameObject* current_ = nullptr;
};

}  // namespace scenes
