#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/feedback/finish_notifier.h"

namespace engine {
class Log;
}

namespace platform {

// Notifications through the desktop's notification service (org.freedesktop.Notifications on
// the session bus), with the game's icon and desktop entry; a click on one calls `clicked` (the
// window comes forward). Without a session bus or a service, one line is logged and nothing shown.
class DesktopNotices final : public game::NoticeSink {
public:
    DesktopNotices(engine::Log& log, std::function<void()> clicked);
    ~DesktopNotices() override;
    DesktopNotices(const DesktopNotices&) = delete;
    DesktopNotices& operator=(const DesktopNotices&) = delete;

    void show(const std::string& text) override;
    // The desktop has no count on the game's icon: each notification stands for itself.
    void badge(int) override {}
    // Replies and clicks waiting on the bus; never blocks.
    void poll();

    struct Bus;

private:
    std::unique_ptr<Bus> bus_;
};

}  // namespace platform
