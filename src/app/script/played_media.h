#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "app/script/checks.h"

namespace engine {
class World;
}

namespace app::script {

// Every animation and sound started by name in the current run of the game, for expect-played.
// The world keeps only its most recent media events, so the runner reads them after every
// frame and keeps here what it needs: which name was started on which object path.
class PlayedMedia {
public:
    // A new run: nothing played yet, and the new world's events are read from its first.
    void reset();
    // Takes the events started since the last call.
    void collect(const engine::World& world);

    // yes: NAME was started on the object at PATH (its path when it was started) in this run.
    // no: it was not. A path that names no object now and nothing played is a failure either
    // way, so a mistyped path cannot pass as "nothing played".
    Check check(const engine::World& world, const std::string& path, const std::string& name, bool yes) const;
    // NAME was started exactly `times` times on the object at PATH in this run (0 is the same as
    // no). A count cannot be told once events were dropped unread, so that fails.
    Check check_count(const engine::World& world, const std::string& path, const std::string& name, long times) const;

private:
    // `times` < 0: the yes form (started at least once).
    Check judge(const engine::World& world, const std::string& path, const std::string& name, long times,
                const std::string& expected) const;

    struct Seen {
        bool sound = false;  // else an animation
        double first_time = 0;
        long count = 0;
    };
    // By (object path, name).
    std::map<std::pair<std::string, std::string>, Seen> seen_;
    std::uint64_t next_ = 0;    // absolute number of the next event to read
    std::uint64_t missed_ = 0;  // events the world dropped before they were read
};

}  // namespace app::script
