#include "platform/desktop/save_opener.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "engine/log.h"
#include "platform/desktop/durable_files.h"
#include "platform/desktop/log_check.h"
#include "platform/desktop/log_link.h"
#include "platform/desktop/save_rows.h"
#include "platform/desktop/save_schema.h"
#include "platform/desktop/store_error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool is_damage(const StoreError& e) {
    const int primary = e.sqlite_code() & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// As check_save(), and a damaged file is left with the companions it had: SQLite creates an empty
// log and index beside a file it opens, and those are only noise beside a damaged one.
CheckedSave open_checked(const fs::path& file, int flags) {
    const bool had_wal = path_exists(with_suffix(file, "-wal"));
    const bool had_shm = path_exists(with_suffix(file, "-shm"));
    CheckedSave c = check_save(file, flags);
    if (!c.problem.empty()) {
        if (!had_wal) fs::remove(with_suffix(file, "-wal"));
        if (!had_shm) fs::remove(with_suffix(file, "-shm"));
    }
    return c;
}

void use_write_ahead_log(Database& db) {
    if (db.query_text("PRAGMA journal_mode = WAL") != "wal") db.fail("Cannot use a write-ahead log");
    db.exec("PRAGMA synchronous = NORMAL");
    // The log is folded at each save() once it passes 4 MiB; only a rare longer stretch makes
    // it bigger, and then it is cut back rather than left large on disk. The room the store
    // writes ahead of the log stays below this, or SQLite would cut it away.
    db.exec(("PRAGMA journal_size_limit = " + std::to_string(kLogSizeLimit)).c_str());
}

// A build from before the changes table played the save after this one last wrote rows there and
// stopped without merging them (as a crash does): that build's game goes on, and the rows, older
// than what it did, are dropped rather than laid over it.
void settle_changes(Database& db, engine::Log& log) {
    if (!changes_overridden(db)) return;
    const std::int64_t keys = db.query_int(save_schema::kChangedKeys);
    db.exec(save_schema::kDropMovedChanges);
    if (keys == 0) return;
    log.tell_player(engine::LogLevel::warning,
                    "The save was played by an older version of Empire after this one stopped without closing it: "
                    "the game goes on where the older version left it, and the " + std::to_string(keys) +
                        " values this version had saved before that were dropped");
}

// The store's own settings and tables, on a save found sound.
void make_ready(Database& db, engine::Log& log) {
    use_write_ahead_log(db);
    if (db.query_int("PRAGMA user_version") < save_schema::kVersion) db.exec(save_schema::kUpgrade);
    settle_changes(db, log);
}

// A new, empty save is built under a temporary name and renamed into place, so a crash while
// creating it leaves either no save or a complete one.
void create_new(const SavePaths& paths) {
    const fs::path tmp = with_suffix(paths.save_file(), ".new");
    // Leftovers of an earlier creation that died half-way: ours, and never a player's data.
    fs::remove(tmp);
    fs::remove(with_suffix(tmp, "-journal"));
    {
        Database db = Database::open(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        db.exec(save_schema::kCreate);
        db.exec(save_schema::kUpgrade);
    }
    fsync_file(tmp);
    rename_durably(tmp, paths.save_file());
}

// Puts the backup in place of the save. False when there is none or it is damaged too.
bool restore_backup(const SavePaths& paths, engine::Log& log) {
    const fs::path backup = paths.backup_file();
    if (!path_exists(backup)) return false;
    if (const std::string what = not_a_file(backup); !what.empty()) {
        const fs::path moved = move_aside(backup, aside_suffix("damaged"));
        log.tell_player(engine::LogLevel::error, "The backup " + backup.string() + " is not a file (" + what + "); it was moved to " +
                  moved.string());
        return false;
    }
    const fs::path tmp = with_suffix(paths.save_file(), ".restoring");
    copy_file_durably(backup, tmp);
    const std::string problem = open_checked(tmp, SQLITE_OPEN_READONLY).problem;
    if (!problem.empty()) {
        fs::remove(tmp);  // our own copy; the backup itself is kept below
        const fs::path moved = move_aside(backup, aside_suffix("damaged"));
        log.tell_player(engine::LogLevel::error, "The backup " + backup.string() + " is damaged too (" + problem + "); it was moved to " +
                  moved.string());
        return false;
    }
    rename_durably(tmp, paths.save_file());
    log.tell_player(engine::LogLevel::error, "Restored the save from the backup made at the last clean quit: " + backup.string());
    return true;
}

void restore_or_start_new(const SavePaths& paths, engine::Log& log) {
    if (restore_backup(paths, log)) return;
    log.tell_player(engine::LogLevel::error, "No usable backup of the save was found; a new game starts");
    create_new(paths);
}

Database open_sound(const SavePaths& paths, engine::Log& log) {
    CheckedSave c = open_checked(paths.save_file(), SQLITE_OPEN_READWRITE);
    if (!c.problem.empty()) {
        throw StoreError(StoreError::Reason::sqlite,
                         "The save " + paths.save_file().string() + " is unusable: " + c.problem);
    }
    make_ready(c.db, log);
    return std::move(c.db);
}

// SQLite drops a log's frames from the first bad one on, and the first write after that reuses
// their place; a copy keeps them for whoever wants to look. A log that is not a file at all is
// moved aside instead, as SQLite could not open the save beside it. A log cut short of the frames
// its index names is told the same way, and so is one that is gone while its index names frames
// not yet folded into the save.
void keep_damaged_log(const fs::path& save, engine::Log& log) {
    const fs::path wal = with_suffix(save, "-wal");
    const bool there = path_exists(wal);
    if (there) {
        if (const std::string what = not_a_file(wal); !what.empty()) {
            const fs::path moved = move_aside(wal, aside_suffix("damaged"));
            log.tell_player(engine::LogLevel::error, "The save's log " + wal.string() + " is not a file (" + what +
                                                         "); it was moved to " + moved.string());
            return;
        }
    }
    replace_log_link(wal, log);
    const LogCheck check = check_log_file(save);
    if (!check.damaged) return;
    if (!there) {
        log.tell_player(engine::LogLevel::error, damaged_log_message(wal, check) + "; the log itself is gone");
        return;
    }
    const fs::path copy = free_name(with_suffix(wal, aside_suffix("damaged")));
    copy_file_durably(wal, copy);
    fsync_dir(save.parent_path());
    log.tell_player(engine::LogLevel::error, damaged_log_message(wal, check) + "; a copy of the log is kept as " + copy.string());
}

}  // namespace

// Opens `file` and checks that it is a sound Empire save. Damage comes back as a problem; any
// other failure throws, so that a save is never set aside for a fault of the machine.
CheckedSave check_save(const fs::path& file, int flags) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        throw StoreError(StoreError::Reason::cannot_write,
                         "Cannot read the save " + file.string() + ": " + ec.message());
    }
    // SQLite would take an empty file for a new database, but this game never leaves one behind
    // (new saves are built under another name and renamed), so an empty save has lost its data.
    if (size == 0) return {{}, "the file is empty"};
    try {
        Database db = Database::open(file, flags);
        // Until the file is known sound, closing must not fold its log into it: that would write
        // into a damaged file and delete the log that belongs to it.
        db.fold_log_on_close(false);
        if (db.query_int("PRAGMA application_id") != save_schema::kApplicationId) {
            return {{}, "it is not an Empire save"};
        }
        if ((flags & SQLITE_OPEN_READWRITE) != 0 && sqlite3_db_readonly(db.get(), "main") == 1) {
            // Either the file may not be written (the player's doing: nothing to repair), or its
            // header asks for a file format newer than SQLite writes, which this game never does.
            if (::access(file.c_str(), W_OK) != 0) {
                const int err = errno;
                throw StoreError(StoreError::Reason::cannot_write,
                                 "Cannot write the save " + file.string() + ": " + std::strerror(err), 0, err);
            }
            return {{}, "SQLite can only read it: its header asks for a newer file format"};
        }
        const std::string check = db.query_text("PRAGMA quick_check");
        if (check != "ok") return {{}, "quick check: " + check};
        Statement probe(db, save_schema::kSelectAll);
        db.fold_log_on_close(true);
        return {std::move(db), {}};
    } catch (const StoreError& e) {
        if (!is_damage(e)) throw;
        return {{}, e.what()};
    }
}

std::string damaged_log_message(const fs::path& wal, const LogCheck& check) {
    const std::string head = "The save's log " + wal.string() + " is damaged (" + check.why + "): ";
    // A file that is no log at all has no frames to count.
    if (check.frames == 0 && check.dropped == 0) return head + "nothing in it can be replayed";
    return head + std::to_string(check.dropped) + " of its " + std::to_string(check.frames) +
           " frames cannot be replayed and were dropped";
}

Database open_save(const SavePaths& paths, engine::Log& log) {
    const fs::path save = paths.save_file();
    if (path_exists(save)) {
        if (const std::string what = not_a_file(save); !what.empty()) {
            const fs::path moved = move_aside(save, aside_suffix("damaged"));
            log.tell_player(engine::LogLevel::error, "The save " + save.string() + " is not a file (" + what + "); it was moved to " +
                      moved.string());
            restore_or_start_new(paths, log);
            return open_sound(paths, log);
        }
        keep_damaged_log(where_save_is(save), log);  // SQLite's log is beside the file a link leads to
    }
    if (!path_exists(save)) {
        // A log without its database would be replayed onto the next file of that name.
        if (path_exists(with_suffix(save, "-wal")) || path_exists(with_suffix(save, "-shm")) ||
            path_exists(with_suffix(save, "-journal"))) {
            const fs::path moved = move_aside(save, aside_suffix("orphan"));
            log.tell_player(engine::LogLevel::warning, "Found the log of a save without the save itself; it was moved beside " +
                        moved.string());
        }
        if (path_exists(paths.backup_file())) {
            log.tell_player(engine::LogLevel::error, "The save " + save.string() + " is missing");
            restore_or_start_new(paths, log);
        } else {
            log.info("Starting a new game: " + save.string());
            create_new(paths);
        }
        return open_sound(paths, log);
    }

    CheckedSave c = open_checked(save, SQLITE_OPEN_READWRITE);
    if (c.problem.empty()) {
        make_ready(c.db, log);
        return std::move(c.db);
    }
    const fs::path moved = move_aside(save, aside_suffix("damaged"));
    log.tell_player(engine::LogLevel::error, "The save " + save.string() + " is damaged (" + c.problem + "); it was moved to " +
              moved.string());
    restore_or_start_new(paths, log);
    return open_sound(paths, log);
}

}  // namespace platform
