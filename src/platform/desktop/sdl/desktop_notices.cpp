/*
 * Sends notifications over the user's session bus without waiting for the answers. show queues a
 * Notify call, and poll later runs the callbacks: on_reply records the id the service gave, and
 * on_action compares a clicked id with those records. All of them share one Bus, whose address is
 * the callbacks' data pointer, so it must stay in place as long as the connection does. A build
 * without sd-bus gets empty methods and one log line.
 */
#include "platform/desktop/sdl/desktop_notices.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/log.h"

#if EMPIRE_HAS_SDBUS
#include <systemd/sd-bus.h>
#endif

namespace platform {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
}  // namespace

#if EMPIRE_HAS_SDBUS

struct DesktopNotices::Bus {
    engine::Log& log;
    std::function<void()> clicked;
    sd_bus* bus = nullptr;
    sd_bus_slot* clicks = nullptr;
    std::vector<std::uint32_t> ours;  // the ids the service gave our notifications
    bool told_failure = false;

    Bus(engine::Log& l, std::function<void()> c) : log(l), clicked(std::move(c)) {}
    // The slot goes before the connection it belongs to; closing also sends what is still queued.
    ~Bus() {
        sd_bus_slot_unref(clicks);
        if (bus != nullptr) sd_bus_flush_close_unref(bus);
    }
    // Logs the first failure only, so that a missing service does not add a line for each
    // notification.
    void failed(const std::string& why) {
        if (told_failure) return;
        told_failure = true;
        log.info("Finish notifications are not shown: " + why);
    }
};

namespace {

int on_reply(sd_bus_message* reply, void* data, sd_bus_error*) {
    auto* b = static_cast<DesktopNotices::Bus*>(data);
    if (const sd_bus_error* e = sd_bus_message_get_error(reply)) {
        b->failed(std::string("the notification service did not answer (") + (e->message != nullptr ? e->message : e->name) + ")");
        return 0;
    }
    std::uint32_t id = 0;
    if (sd_bus_message_read(reply, "u", &id) >= 0) b->ours.push_back(id);
    return 0;
}

// The signal is sent for the notifications of other programs too, so a click counts only when its
// id is among ours. An id is known only once its reply has been processed.
int on_action(sd_bus_message* m, void* data, sd_bus_error*) {
    auto* b = static_cast<DesktopNotices::Bus*>(data);
    std::uint32_t id = 0;
    const char* action = nullptr;
    if (sd_bus_message_read(m, "us", &id, &action) < 0) return 0;
    for (std::uint32_t mine : b->ours) {
        if (mine == id && b->clicked) b->clicked();
    }
    return 0;
}

}  // namespace

DesktopNotices::DesktopNotices(engine::Log& log, std::function<void()> clicked)
    : bus_(std::make_unique<Bus>(log, std::move(clicked))) {
    // With bus left null, show and poll return at once, and the game runs on without
    // notifications.
    if (const int r = sd_bus_open_user(&bus_->bus); r < 0) {
        bus_->bus = nullptr;
        bus_->failed(std::string("no session bus (") + std::strerror(-r) + ")");
        return;
    }
    sd_bus_match_signal(bus_->bus, &bus_->clicks, kService, kPath, kService, "ActionInvoked", on_action, bus_.get());
}

// Defined here because unique_ptr needs the complete Bus to delete it.
DesktopNotices::~DesktopNotices() = default;

void DesktopNotices::show(const std::string& text) {
    if (bus_->bus == nullptr) return;
    // A click on the notification itself is its "default" action.
    const int r = sd_bus_call_method_async(bus_->bus, nullptr, kService, kPath, kService, "Notify", on_reply, bus_.get(),
                                           "susssasa{sv}i", "Empire", std::uint32_t{0}, "empire", text.c_str(), "",
                                           2, "default", "Show the game", 1, "desktop-entry", "s", "empire",
                                           std::int32_t{-1});
    if (r < 0) bus_->failed(std::string("the session bus refused the call (") + std::strerror(-r) + ")");
    poll();
}

void DesktopNotices::poll() {
    if (bus_->bus == nullptr) return;
    // A positive result means something was processed and more may wait; zero or an error ends the
    // loop. The limit of 64 keeps a flood of messages from holding up the frame. Callbacks,
    // `clicked` included, run inside this call.
    for (int i = 0; i < 64 && sd_bus_process(bus_->bus, nullptr) > 0; ++i) {
    }
}

#else

struct DesktopNotices::Bus {};

DesktopNotices::DesktopNotices(engine::Log& log, std::function<void()>) : bus_(std::make_unique<Bus>()) {
    log.info("Finish notifications are not shown: this build has no session bus client");
}
DesktopNotices::~DesktopNotices() = default;
void DesktopNotices::show(const std::string&) {}
void DesktopNotices::poll() {}

#endif

}  // namespace platform
