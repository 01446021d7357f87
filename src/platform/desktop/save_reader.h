#pragma once

#include <filesystem>
#include <vector>

#include "engine/preference_store.h"

namespace engine {
class Log;
}

namespace platform {

// Reads the save in `data_dir` as it is on disk, for looking and rescuing: nothing in the folder
// changes (no lock file, no recovery, nothing moved aside or created: a copy is read when no game
// runs), so it works on read-only media and beside a running game (it sees what that game has
// committed). A save that is a link is read where it leads, with the log beside that file, as
// SQLite reads it; a lock, save or log that is not a file is never waited on. Entries come sorted
// by key. Throws StoreError: cannot_write when there is no save or it cannot be read; sqlite when
// it is damaged (the message says so and that starting the game repairs it). Unreadable rows and
// a damaged log are warned about in `log`.
std::vector<engine::StoreEntry> read_save(const std::filesystem::path& data_dir, engine::Log& log);

}  // namespace platform
