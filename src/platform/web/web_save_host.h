#pragma once

#include <string>

#include "game/shell/save_host.h"

namespace engine {
class Clock;
class PreferenceStore;
}

namespace platform::web {

// The settings panel's save in the page: an export downloads the JSON, an import opens the file
// picker (the file comes back to WebApp::import_file), and the note says whether the browser
// granted persistent storage.
class WebSaveHost final : public game::SaveHost {
public:
    WebSaveHost(const engine::PreferenceStore& store, const engine::Clock& clock) : store_(store), clock_(clock) {}

    std::string export_save() override;
    void choose_import() override;
    std::string import_hint() const override;
    std::string storage_note() const override;

    // 1 granted, 0 not granted, -1 not known (yet, or the browser cannot say).
    void set_persistent(int state) { persistent_ = state; }

private:
    const engine::PreferenceStore& store_;
    const engine::Clock& clock_;
    int persistent_ = -1;
};

}  // namespace platform::web
