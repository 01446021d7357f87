#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/preference_store.h"

namespace engine {
class Log;
}

namespace app {

// Moving a save between machines as a JSON file (see save/save_json.h for its form).
// Problems with the file throw SaveFileError; problems with the save (it is in use, the folder
// cannot be written) throw platform::StoreError. Both carry a message for the player.

class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the folder holds a save (or the backup a save would be restored from).
bool save_exists(const std::filesystem::path& data_dir);

// Writes the save in `data_dir` to `file` (through a temporary name, so a failed write never
// leaves half a file), reading the save as platform::read_save does: nothing in the folder
// changes. Returns the number of keys written.
std::size_t export_save(const std::filesystem::path& data_dir, const std::filesystem::path& file, engine::Log& log);

// Writes the entries to `file` as JSON, in the same safe way. Refuses, before writing anything, a
// file larger than an import takes (save::kMaxFileBytes).
void write_save_file(const std::filesystem::path& file, const std::vector<engine::StoreEntry>& entries);

struct ImportResult {
    std::size_t keys = 0;
    std::filesystem::path previous;  // where the save it replaced was kept; empty if there was none
};

// Replaces the save in `data_dir` with the one in `file`. The whole file is checked first and
// nothing changes on any error. The new save is written beside the old one, read back and
// compared, made durable, and then renamed over it in one step; the old one is kept as
// "save.db.before-import-<UTC time>". Refused while a game runs on that save.
ImportResult import_save(const std::filesystem::path& data_dir, const std::filesystem::path& file);
// The same replacement with entries already read and checked (the settings panel checks the
// file before it ends the running game).
ImportResult replace_save(const std::filesystem::path& data_dir, const std::vector<engine::StoreEntry>& entries);

// The whole of a file, refusing one larger than an import takes (save::kMaxFileBytes).
std::string read_save_file(const std::filesystem::path& file);

}  // namespace app
