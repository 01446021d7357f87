#pragma once

#include <string_view>
#include <vector>

#include "engine/preference_store.h"
#include "platform/desktop/sqlite_handles.h"

namespace engine {
class Log;
}

namespace platform {

// Every key of an open save with its value: the latest row of the key in the changes table,
// else its row in preferences. A key whose row does not fit its kind is left out with a warning
// in `log`. The changes table is passed over when changes_overridden().
std::vector<engine::StoreEntry> read_rows(const Database& db, engine::Log& log);

// Whether a build that knows only preferences wrote to it since the rows of the changes table
// were written (see save_schema::kUpgrade): its game then goes on from preferences as it left
// them, and the older rows would only undo what it did.
bool changes_overridden(const Database& db);

// Binds a key and its value to the three parameters of save_schema::kUpsert or kAddChange. The
// bytes are not copied: they must outlive the statement's run.
void bind_row(Statement& row, std::string_view key, const engine::StoredValue& value);

}  // namespace platform
