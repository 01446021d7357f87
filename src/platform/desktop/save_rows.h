#pragma once

#include <string_view>
#include <vector>

#include "engine/preference_store.h"
#include "platform/desktop/sqlite_handles.h"

namespace engine {
class Log;
}

namespace platform {

// Every row of an open save as entries. A row whose value does not fit its
// kind is left out with a warning in `log`.
std::vector<engine::StoreEntry> read_rows(const Database& db, engine::Log& log);

// Binds a key and its value to save_schema::kUpsert's three parameters. The bytes are not copied:
// they must outlive the statement's run.
void bind_row(Statement& upsert, std::string_view key, const engine::StoredValue& value);

}  // namespace platform
