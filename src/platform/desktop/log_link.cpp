/*
 * Replaces a log that is a link with a real copy of its target, built under a temporary name so
 * that the link stays in place until the copy is synced.
 */
#include "platform/desktop/log_link.h"

#include "engine/log.h"
#include "platform/desktop/durable_files.h"

namespace platform {

namespace fs = std::filesystem;

void replace_log_link(const fs::path& wal, engine::Log& log) {
    std::error_code ec;
    if (!fs::is_symlink(wal, ec) || !not_a_file(wal).empty()) return;
    const fs::path target = fs::read_symlink(wal, ec);
    const fs::path tmp = with_suffix(wal, ".unlinking");
    try {
        // Opening follows the link, so this copies the target's bytes; the rename then replaces
        // the link itself.
        copy_file_durably(wal, tmp);
        rename_durably(tmp, wal);
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
    log.tell_player(engine::LogLevel::warning,
                    "The save's log " + wal.string() + " was a link to " + target.string() +
                        ", which SQLite does not open; a copy of that file took the link's place (the file itself is left as it was)");
}

}  // namespace platform
