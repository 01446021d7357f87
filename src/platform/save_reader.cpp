#include "platform/save_reader.h"

#include <sqlite3.h>

#include <stdlib.h>

#include <algorithm>

#include "engine/log.h"
#include "platform/durable_files.h"
#include "platform/log_check.h"
#include "platform/save_opener.h"
#include "platform/save_paths.h"
#include "platform/save_rows.h"
#include "platform/store_error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool cannot_open(const StoreError& e) { return (e.sqlite_code() & 0xff) == SQLITE_CANTOPEN; }

// A private folder under the system's temporary one, removed with what it holds.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "empire-read-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw StoreError(StoreError::Reason::cannot_write, "Cannot make a temporary folder to read the save in");
        }
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::vector<engine::StoreEntry> read_checked(const fs::path& save, engine::Log& log) {
    // Read-only: SQLite neither replays the log into the file nor removes it.
    CheckedSave c = check_save(save, SQLITE_OPEN_READONLY);
    if (!c.problem.empty()) {
        throw StoreError(StoreError::Reason::sqlite, "The save " + save.string() + " is damaged (" + c.problem +
                                                         "); starting the game moves it aside and restores the backup");
    }
    return read_rows(c.db, log);
}

}  // namespace

std::vector<engine::StoreEntry> read_save(const fs::path& data_dir, engine::Log& log) {
    const SavePaths paths(data_dir);
    const fs::path save = paths.save_file();
    check_path_length(save);
    if (!path_exists(save)) {
        std::string message = "There is no save in " + paths.dir().string();
        if (path_exists(paths.backup_file())) {
            message += " (only its backup " + paths.backup_file().string() + ", which the game restores when it starts)";
        }
        throw StoreError(StoreError::Reason::cannot_write, message);
    }
    if (const std::string what = not_a_file(save); !what.empty()) {
        throw StoreError(StoreError::Reason::sqlite, "The save " + save.string() + " is not a file (" + what +
                                                         "); starting the game moves it aside and restores the backup");
    }
    const fs::path wal = with_suffix(save, "-wal");
    if (path_exists(wal) && not_a_file(wal).empty()) {
        const LogCheck check = check_log_file(save);
        if (check.damaged) log.warning(damaged_log_message(wal, check));
    }
    std::vector<engine::StoreEntry> entries;
    try {
        entries = read_checked(save, log);
    } catch (const StoreError& e) {
        // A log whose index file is missing and cannot be made (read-only media): SQLite cannot
        // read the pair where they are. Nothing can be writing to them there, so a copy of the
        // pair elsewhere is the same save.
        if (!cannot_open(e) || !path_exists(wal)) throw;
        const ScratchDir scratch;
        const fs::path copy = scratch.path() / "save.db";
        fs::copy_file(save, copy);
        fs::copy_file(wal, with_suffix(copy, "-wal"));
        entries = read_checked(copy, log);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

}  // namespace platform
