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
#include "platform/desktop/regular_file.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/save_rows.h"
#include "platform/desktop/store_error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Whether a game holds the save's lock, found without creating the lock file and without keeping
// the lock (a shared lock, dropped at once). A lock that is not a file (a named pipe put there) is
// never waited on: no game can lock the save with it.
bool game_running(const SavePaths& paths, engine::Log& log) {
    int fd = -1;
    try {
        fd = open_regular(paths.lock_file(), O_RDONLY, "The lock file");
    } catch (const StoreError& e) {
        log.warning(std::string(e.what()) + "; no game can be running on this save");
        return false;
    }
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
    // SQLite keeps the log beside the file a link leads to; the copy below is read the same way.
    const fs::path real = where_save_is(save);
    const fs::path wal = with_suffix(real, "-wal");
    const bool wal_is_file = path_exists(wal) && not_a_file(wal).empty();
    if (wal_is_file) {
        const LogCheck check = check_log_file(real);
        if (check.damaged) log.warning(damaged_log_message(wal, check));
    }
    std::vector<engine::StoreEntry> entries;
    // SQLite opens no log through a link (the game replaces such a link when it starts); the copy
    // follows it.
    std::error_code ec;
    if (game_running(paths, log) && !fs::is_symlink(wal, ec)) {
        // Beside the writer, SQLite reads what it has committed (its index file is the game's).
        entries = read_checked(save, save, log);
    } else {
        // Nobody writes, so a copy of the file and its log is the same save; reading the copy
        // leaves even SQLite's index file alone, and works where the folder cannot be written.
        const ScratchDir scratch;
        const fs::path copy = scratch.path() / "save.db";
        copy_regular(real, copy, "The save");
        if (wal_is_file) copy_regular(wal, with_suffix(copy, "-wal"), "The save's log");
        entries = read_checked(copy, save, log);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

}  // namespace platform
