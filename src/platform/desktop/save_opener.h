#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/desktop/log_check.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/sqlite_handles.h"

namespace engine {
class Log;
}

namespace platform {

// The largest that SQLite leaves the write-ahead log's file once it has folded it
// (journal_size_limit).
inline constexpr std::int64_t kLogSizeLimit = 8 << 20;

// Opens the save in `paths`, ready for the store: checked, in WAL mode, synchronous=NORMAL.
// A missing save starts a new game (or comes back from the backup when one is there). A damaged
// one (empty, unreadable as a database, not an Empire save, failing SQLite's quick check) is moved
// aside, never deleted, and the backup of the last clean quit takes its place; each step is
// logged. So is a save that is not a file (a folder, a link to nothing, a pipe, a device). A
// write-ahead log that SQLite would not replay in full is copied aside first
// ("save.db-wal.damaged-<UTC>") and logged with the number of frames dropped; the valid part is
// used. So is a log cut short of the frames its index names (see read_last_commit). Every such
// repair is told to the player (engine::Log::tell_player), with where the damaged file is kept.
// Rows of the changes table that a build from before it played over are dropped, and said so
// (see changes_overridden). Errors that say nothing about the file (I/O, permissions, a full
// disk) throw StoreError and leave every file as it was. The caller holds the save's lock.
Database open_save(const SavePaths& paths, engine::Log& log);

struct CheckedSave {
    Database db;
    std::string problem;  // empty when the file is a sound save
};

// Opens `file` (SQLITE_OPEN_* `flags`) and checks that it is a sound Empire save: its kind, SQLite's
// quick check, its table. Damage comes back as the problem; any other failure throws StoreError,
// so that a save is never taken for damaged for a fault of the machine.
CheckedSave check_save(const std::filesystem::path& file, int flags);

// "The save's log <wal> is damaged (<why>): N of its M frames cannot be replayed and were dropped",
// or "...: nothing in it can be replayed" for a file with no frame at all.
std::string damaged_log_message(const std::filesystem::path& wal, const LogCheck& check);

}  // namespace platform
