#pragma once

#include <memory>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/memory_store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace testing_support {

// A screen object under `parent` whose box's bottom-left corner is `at` in the parent's rect.
inline engine::GameObject& corner_box(engine::World& w, engine::GameObject& parent, const char* name,
                                      engine::Vec2 at, engine::Vec2 size) {
    auto& o = w.create(name, &parent);
    auto& r = o.add<engine::RectBox>();
    r.anchor = {0, 0};
    r.pivot = {0, 0};
    r.anchored_position = at;
    r.size = size;
    return o;
}

// A headless world on an in-memory store and a manual clock. `reopen()` builds a fresh world on
// the same store, as a player reopening the game would.
struct TestWorld {
    engine::MemoryStore store;
    engine::ManualClock clock;
    engine::Log log;
    std::unique_ptr<engine::World> world = make();

    std::unique_ptr<engine::World> make() {
        store.set_log(&log);
        return std::make_unique<engine::World>(store, clock, log);
    }
    engine::World& w() { return *world; }
    void reopen() {
        world.reset();
        world = make();
    }
    // Runs frames of `dt` seconds, moving the clocks along with game time.
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clock.advance_seconds(dt);
            world->frame(dt);
        }
    }
    // Runs frames until `seconds` of game time passed.
    void run_for(double seconds, double dt = 0.1) {
        int n = static_cast<int>(seconds / dt + 0.5);
        frames(n, dt);
    }
    // The app being closed for a while: the clocks move, no frames run.
    void away(double seconds) { clock.advance_seconds(seconds); }

    // A tap on the screen point (UI units, y up), as a finger: down and up in one frame.
    void tap_at(engine::Vec2 at, bool touch = false) {
        world->input().pointer_down(0, at, touch);
        world->input().pointer_up(0, at);
        frames(1);
    }
    void drag_at(engine::Vec2 from, engine::Vec2 to, bool touch = false) {
        world->input().pointer_down(0, from, touch);
        world->input().pointer_move(0, to);
        world->input().pointer_up(0, to);
        frames(1);
    }
};

}  // namespace testing_support
