/*
 * Moves saves in and out of a running desktop game: exports go to the download folder, imports
 * come from a list of files there or from a file dropped on the window. Both kinds of import meet
 * in import_from, which checks the file and then replaces the save, asks the player, or parks the
 * entries in pending_. The window collects parked entries through take_pending between frames,
 * because a replacement quits and restarts the session. After a restart the host must attach
 * itself to the world again.
 */
#include "app/save/desktop_save_host.h"

#include <algorithm>
#include <exception>

#include "app/save/download_dir.h"
#include "app/save/save_transfer.h"
#include "app/session.h"
#include "engine/world.h"
#include "game/report/import_question.h"
#include "game/shell/settings_panel.h"
#include "save/export_name.h"
#include "save/import_words.h"
#include "save/save_json.h"
#include "game/shell/name_characters.h"

namespace app {

namespace fs = std::filesystem;

DesktopSaveHost::DesktopSaveHost(Session& session, Env env) : session_(session), env_(std::move(env)) {}

// Does nothing unless the session runs, so call it after each start. The world gets a plain
// pointer to this host, which must outlive its use there.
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

std::vector<std::string> DesktopSaveHost::import_choices() {
    // The index that import_choice takes refers to this list, which matches the returned names one
    // for one; a new call makes earlier indexes stale.
    choices_.clear();
    const fs::path dir = download_dir(session_.data_dir(), env_);
    struct Found {
        fs::file_time_type when;
        fs::path path;
    };
    std::vector<Found> found;
    std::error_code ec;
    // With the error_code forms, a missing or unreadable folder gives an empty list instead of an
    // exception.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".json" || !it->is_regular_file(ec)) continue;
        const fs::file_time_type when = it->last_write_time(ec);
        // A file whose time cannot be read is left out and the walk goes on.
        if (!ec) found.push_back({when, p});
        ec.clear();
    }
    // Newest first; the same time by name, newest export name first.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.when != b.when ? a.when > b.when : a.path.filename() > b.path.filename();
    });
    std::vector<std::string> names;
    for (const Found& f : found) {
        // Cut only after sorting, so the files kept are the newest.
        if (choices_.size() == kChoices) break;
        choices_.push_back(f.path);
        names.push_back(f.path.filename().string());
    }
    return names;
}

void DesktopSaveHost::import_choice(std::size_t index) {
    // In the game scene this asks first, so the world plays on until Replace.
    if (index < choices_.size()) import_from(choices_[index], false);
}

std::string DesktopSaveHost::import_hint() const {
    return "To import a save, drop its .json file on this window or put it in your download folder.";
}

void DesktopSaveHost::tell(engine::World& world, const std::string& text) {
    // Without a settings panel in the current scene the text is dropped.
    if (game::SettingsPanel* panel = game::SettingsPanel::Instance(world)) panel->Tell(text);
}

engine::World& DesktopSaveHost::import_file(const fs::path& file) { return import_from(file, true); }

// Returns the world to play on: the current one when the file is refused, parked or asked about,
// and the restarted one when the save is replaced at once.
engine::World& DesktopSaveHost::import_from(const fs::path& file, bool may_replace_now) {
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
    // Done before the entries are compared, parked or stored, so each of these steps works on the
    // same cleaned data.
    game::clean_imported_name(*entries);

    game::ImportQuestion* question = game::ImportQuestion::Instance(session_.world());
    if (question == nullptr) {
        if (may_replace_now) return replace_with(name, *entries);
        // Inside a frame: the replacement waits for the frame's end.
        pending_ = Pending{name, std::move(*entries)};
        return session_.world();
    }
    // The figures are read from the entries here, before the next statement moves them away.
    const std::string asked =
        game::import_question_text(game::figures_of(session_.store().entries()), game::figures_of(*entries),
                                   session_.world().number_style().group_separator);
    // The callback owns the entries and only parks them; the replacement itself waits for
    // take_pending. It is mutable because it moves them out, so it can deliver them only once.
    question->Ask(asked, [this, name, e = std::move(*entries)]() mutable { pending_ = Pending{name, std::move(e)}; });
    return session_.world();
}

engine::World* DesktopSaveHost::take_pending() {
    if (!pending_) return nullptr;
    Pending p = std::move(*pending_);
    // Cleared before the replacement, so a request is carried out only once.
    pending_.reset();
    return &replace_with(p.name, p.entries);
}

engine::World& DesktopSaveHost::replace_with(const std::string& name, const std::vector<engine::StoreEntry>& entries) {
    // The running game lets go of the save as at a quit (hooks, flush, backup); then the save is
    // replaced, and the game starts again on whichever save is there.
    session_.quit();
    std::string done;
    // A failure is caught and kept as text, so the restart below happens either way.
    try {
        const ImportResult r = replace_save(session_.data_dir(), entries);
        done = "Imported the save from " + name + ".";
        if (!r.previous.empty()) done += " The previous save is kept as " + r.previous.filename().string() + ".";
        session_.log().info("Imported " + std::to_string(r.keys) + " keys from " + name);
    } catch (const std::exception& e) {
        done = "Cannot import " + name + ": " + e.what();
        session_.log().error(done);
    }
    session_.start();
    attach();
    // The new scene is built in the next frames; the panel then tells what happened.
    session_.settle(0);
    tell(session_.world(), done);
    // Callers must go on with this world, not with a reference taken before the restart.
    return session_.world();
}

}  // namespace app
