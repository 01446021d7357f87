#pragma once

#include <string>

#include "game/feedback/finish_notifier.h"

namespace platform::web {

// Finish notifications on the page: the Notification API through the service worker, and the
// installed app's badge and the title counting what finished unseen.
class PageNotices final : public game::NoticeSink {
public:
    void show(const std::string& text) override;
    void badge(int count) override;
    // Asks the browser's leave to notify (the page asks only after the player started something
    // long, or turned the setting on).
    void ask();
};

}  // namespace platform::web
