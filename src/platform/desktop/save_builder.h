#pragma once

#include <filesystem>
#include <vector>

#include "engine/preference_store.h"

namespace platform {

// Writes `entries` as a complete save at `file`, a new name that no game uses (it is renamed into
// place afterwards), and hands it back only once it is sound and durable: it passes the checks a
// game makes when it opens a save, every entry reads back bit for bit and nothing else is there,
// and the file is fsynced. Throws StoreError (cannot_write) with the reason otherwise; the file
// may then be left half-written, for the caller to remove.
void build_save(const std::filesystem::path& file, const std::vector<engine::StoreEntry>& entries);

}  // namespace platform
