#pragma once

#include <string>
#include <vector>

#include "engine/clock.h"

namespace engine {
class World;
}

namespace game {

// Where a front end shows what finished while the game was not in front: the desktop's
// notification service, the page's service worker and app badge.
class NoticeSink {
public:
    virtual ~NoticeSink() = default;
    virtual void show(const std::string& text) = 0;
    // How many finishes were told since the player last looked (0: clear it).
    virtual void badge(int count) = 0;
};

// Tells each upgrade, training order and (asked for apart) field regrow that finishes while the
// game is not in front, once, if the player asked for it; nothing while it is in front (its toast tells). Asked once a turn of
// the front end's loop, before the frame when frames run (a finish seen in the frame is then
// still known), and while the game is paused, minimised or hidden, when no frame runs.
class FinishNotifier {
public:
    explicit FinishNotifier(NoticeSink& sink) : sink_(sink) {}

    void step(engine::World& world, bool in_front);

private:
    struct Known {
        const void* activity;
        engine::Ticks at;
        std::string text;
        bool regrow;
        bool told;
    };
    NoticeSink& sink_;
    std::vector<Known> known_;
    bool started_ = false;
    int unseen_ = 0;
};

}  // namespace game
