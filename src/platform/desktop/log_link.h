#pragma once

#include <filesystem>

namespace engine {
class Log;
}

namespace platform {

// SQLite opens no write-ahead log through a symbolic link: beside a log that is a link to a file,
// the save cannot be opened at all ("unable to open database file"). When `wal` is such a link it
// is replaced with a copy of the file it leads to (that file is left as it is), so that the save
// opens with every frame the log holds; the player is told. Anything else at `wal` is left alone.
// Throws StoreError (cannot_write) when the copy cannot be made; the link then stays.
void replace_log_link(const std::filesystem::path& wal, engine::Log& log);

}  // namespace platform
