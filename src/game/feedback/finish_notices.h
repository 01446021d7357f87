#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class Countdown;

// One activity that will finish: when (a UTC time) and what to tell then.
struct FinishNotice {
    const void* activity = nullptr;  // which one, to tell it once
    engine::Ticks at = 0;
    std::string text;  // "Granary reached level 4"
    bool regrow = false;  // a field's: told only if the player asked for those too
};

// What the front ends need to call the player back while the game is not in front: the running
// upgrades, training orders and field regrows with their end times (known in advance, so a
// paused game can be told about without a frame), and whether the player asked for it.
class FinishNotices final : public engine::Component {
public:
    struct Watched {
        const Countdown* countdown = nullptr;
        std::function<std::string()> text;  // what its finish will be told as, asked while it runs
        bool regrow = false;
    };
    std::vector<Watched> activities;

    ~FinishNotices() override;
    static FinishNotices* Instance(const engine::World& world);
    void on_create() override;
    void on_frame() override;

    // The running activities, soonest first.
    std::vector<FinishNotice> upcoming() const;
    // Upgrades and orders of more than a minute started in this run: the page asks the browser's
    // leave to notify after the first, never at start.
    int long_starts() const { return long_starts_; }

private:
    std::vector<bool> running_;
    int long_starts_ = 0;
};

}  // namespace game
