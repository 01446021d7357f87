#include "platform/desktop/save_reader.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>

#include "engine/log.h"
#include "platform/desktop/durable_files.h"
#include "platform/desktop/log_check.h"
#include "platform/desktop/save_opener.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/save_rows.h"
#include "platform/desktop/store_error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Whether a game holds the save's lock, found without creating the lock file and without keeping
// the lock (a shared lock, dropped at once).
bool game_running(const SavePaths& paths) {
    const int fd = ::open(paths.lock_file().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // drops the shared lock, if it was taken
    return held;
}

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

// `file` is the save or a copy of it; `save` is what messages name.
std::vector<engine::StoreEntry> read_checked(const fs::path& file, const fs::path& save, engine::Log& log) {
    // Read-only: SQLite neither replays the log into the file nor removes it.
    CheckedSave c = check_save(file, SQLITE_OPEN_READONLY);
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
    const bool wal_is_file = path_exists(wal) && not_a_file(wal).empty();
    if (wal_is_file) {
        const LogCheck check = check_log_file(save);
        if (check.damaged) log.warning(damaged_log_message(wal, check));
    }
    std::vector<engine::StoreEntry> entries;
    if (game_running(paths)) {
        // Beside the writer, SQLite reads what it has committed (its index file is the game's).
        entries = read_checked(save, save, log);
    } else {
        // Nobody writes, so a copy of the file and its log is the same save; reading the copy
        // leaves even SQLite's index file alone, and works where the folder cannot be written.
        const ScratchDir scratch;
        const fs::path copy = scratch.path() / "save.db";
        fs::copy_file(save, copy);
        if (wal_is_file) fs::copy_file(wal, with_suffix(copy, "-wal"));
        entries = read_checked(copy, save, log);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

}  // namespace platform
