#pragma once

#include "platform/save_paths.h"
#include "platform/sqlite_handles.h"

namespace engine {
class Log;
}

namespace platform {

// Opens the save in `paths`, ready for the store: checked, in WAL mode, synchronous=NORMAL.
// A missing save starts a new game (or comes back from the backup when one is there). A damaged
// one (empty, unreadable as a database, not an Empire save, failing SQLite's quick check) is moved
// aside, never deleted, and the backup of the last clean quit takes its place; each step is
// logged. Errors that say nothing about the file (I/O, permissions, a full disk) throw StoreError
// and leave every file as it was. The caller holds the save's lock.
Database open_save(const SavePaths& paths, engine::Log& log);

}  // namespace platform
