#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game/shell/save_host.h"

namespace engine {
class World;
}

namespace app {

class Session;

// The settings panel's save on the desktop: an export goes to the download folder as
// empire-save-<UTC>.json; a save file dropped on the window is imported.
class DesktopSaveHost final : public game::SaveHost {
public:
    using Env = std::function<const char*(const char*)>;
    DesktopSaveHost(Session& session, Env env);

    std::string export_save() override;
    std::string import_hint() const override;

    // Registers this host on the session's running world (each new world needs it).
    void attach();
    // A dropped file: read and checked whole first, and a bad one changes nothing (the panel says
    // why). A good one ends the game as a quit does, replaces the save (the old one kept as
    // save.db.before-import-<time>) and starts the game again on it. Returns the world to play on.
    engine::World& import_file(const std::filesystem::path& file);

private:
    void tell(engine::World& world, const std::string& text);

    Session& session_;
    Env env_;
};

}  // namespace app
