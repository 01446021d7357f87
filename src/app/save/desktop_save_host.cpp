#include "app/save/desktop_save_host.h"

#include <exception>

#include "app/save/download_dir.h"
#include "app/save/save_transfer.h"
#include "app/session.h"
#include "engine/world.h"
#include "game/shell/settings_panel.h"
#include "save/export_name.h"
#include "save/import_words.h"
#include "save/save_json.h"

namespace app {

namespace fs = std::filesystem;

DesktopSaveHost::DesktopSaveHost(Session& session, Env env) : session_(session), env_(std::move(env)) {}

void DesktopSaveHost::attach() {
    if (session_.running()) session_.world().set_instance<game::SaveHost>(this);
}

std::string DesktopSaveHost::export_save() {
    const fs::path file = download_dir(session_.data_dir(), env_) / save::export_file_name(session_.clock().utc_now());
    try {
        write_save_file(file, session_.store().entries());
    } catch (const std::exception& e) {
        session_.log().error(std::string("Export failed: ") + e.what());
        return e.what();
    }
    session_.log().info("Exported the save to " + file.string());
    return "Saved to " + file.string();
}

std::string DesktopSaveHost::import_hint() const {
    return "To import a save, drop its .json file on this window.";
}

void DesktopSaveHost::tell(engine::World& world, const std::string& text) {
    if (game::SettingsPanel* panel = game::SettingsPanel::Instance(world)) panel->Tell(text);
}

engine::World& DesktopSaveHost::import_file(const fs::path& file) {
    const std::string name = file.filename().string();
    std::string text;
    try {
        text = read_save_file(file);
    } catch (const SaveFileError& e) {
        tell(session_.world(), e.what());
        return session_.world();
    }
    std::string why;
    auto entries = save::save_from_json(text, &why);
    if (!entries) {
        // The reason for the log; plain words for the player.
        session_.log().warning("Cannot import " + name + ": " + why);
        tell(session_.world(), save::refused_import_text(name, save::plain_import_problem(text, why)));
        return session_.world();
    }

    // The running game lets go of the save as at a quit (hooks, flush, backup); then the save is
    // replaced, and the game starts again on whichever save is there.
    session_.quit();
    std::string done;
    try {
        const ImportResult r = replace_save(session_.data_dir(), *entries);
        done = "Imported " + std::to_string(r.keys) + " keys from " + name + ".";
        if (!r.previous.empty()) done += " The previous save is kept as " + r.previous.filename().string() + ".";
        session_.log().info(done);
    } catch (const std::exception& e) {
        done = "Cannot import " + name + ": " + e.what();
        session_.log().error(done);
    }
    session_.start();
    attach();
    // The new scene is built in the next frames; the panel then tells what happened.
    session_.settle(0);
    tell(session_.world(), done);
    return session_.world();
}

}  // namespace app
