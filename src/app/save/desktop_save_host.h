#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>
#include <string>

#include "engine/preference_store.h"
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
    // The .json files of the download folder, newest first (at most kChoices).
    std::vector<std::string> import_choices() override;
    void import_choice(std::size_t index) override;
    static constexpr std::size_t kChoices = 3;

    // Registers this host on the session's running world (each new world needs it).
    void attach();
    // A dropped file: read and checked whole first, and a bad one changes nothing (the panel says
    // why). A good one ends the game as a quit does, replaces the save (the old one kept as
    // save.db.before-import-<time>) and starts the game again on it. Returns the world to play on.
    // In the game scene a good file first asks (game::ImportQuestion): the replacement waits for
    // Replace, and take_pending() runs it between two frames.
    engine::World& import_file(const std::filesystem::path& file);
    // The import that Replace confirmed, run now: the world to play on after it, or null when none
    // was waiting. Called between frames (never from inside one: it ends the world).
    engine::World* take_pending();

private:
    void tell(engine::World& world, const std::string& text);
    engine::World& import_from(const std::filesystem::path& file, bool may_replace_now);
    engine::World& replace_with(const std::string& name, const std::vector<engine::StoreEntry>& entries);

    struct Pending {
        std::string name;
        std::vector<engine::StoreEntry> entries;
    };
    std::optional<Pending> pending_;
    std::vector<std::filesystem::path> choices_;

    Session& session_;
    Env env_;
};

}  // namespace app
