/*
 * Reads the key and value rows of a save into store entries, and binds such entries for writing.
 * read_rows holds one transaction around read_both, which gathers the changes first and then takes
 * from preferences just the keys that have none. decode and bind_row are the two halves of one
 * encoding, so a change to either needs the same change in the other.
 */
#include "platform/desktop/save_rows.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "engine/log.h"
#include "platform/desktop/save_schema.h"

namespace platform {

namespace {

// Expects the value in column 2, as both selects order it. A kind that does not match the column's
// storage type, or a number out of range, gives nullopt instead of a converted value.
std::optional<engine::StoredValue> decode(std::int64_t kind, const Statement& row) {
    const int type = row.column_type(2);
    if (kind == save_schema::kInteger && type == SQLITE_INTEGER) {
        const std::int64_t v = row.column_int(2);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return engine::StoredValue{static_cast<std::int32_t>(v)};
    }
    if (kind == save_schema::kFloat && type == SQLITE_INTEGER) {
        const std::int64_t v = row.column_int(2);
        // The pattern is read as unsigned: 1.0f is stored as 1065353216 and -1.0f as 3212836864,
        // which a signed 32-bit range would refuse.
        if (v < 0 || v > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return engine::StoredValue{std::bit_cast<float>(static_cast<std::uint32_t>(v))};
    }
    if (kind == save_schema::kText && (type == SQLITE_BLOB || type == SQLITE_TEXT)) {
        return engine::StoredValue{row.column_bytes(2)};
    }
    return std::nullopt;
}

bool has_table(const Database& db, const char* query) {
    Statement st(db, query);
    const bool has = st.step() && st.column_int(0) > 0;
    st.reset();
    return has;
}

std::vector<engine::StoreEntry> read_both(const Database& db, engine::Log& log) {
    // A key's latest row in changes is its value; nullopt when that row cannot be read.
    std::map<std::string, std::optional<engine::StoredValue>, std::less<>> latest;
    // Older saves lack the table, and preparing a select on it would then fail.
    if (has_table(db, save_schema::kHasChanges) && !changes_overridden(db)) {
        Statement changes(db, save_schema::kSelectChanges);
        while (changes.step()) latest[changes.column_bytes(0)] = decode(changes.column_int(1), changes);
    }
    std::vector<engine::StoreEntry> out;
    const auto add = [&](std::string key, std::optional<engine::StoredValue> value) {
        if (!value) {
            log.warning("The saved value of \"" + key + "\" cannot be read and was ignored");
            return;
        }
        out.push_back({std::move(key), std::move(*value)});
    };
    Statement all(db, save_schema::kSelectAll);
    while (all.step()) {
        std::string key = all.column_bytes(0);
        // An unreadable change is in the map too, as nullopt, so its key gets the warning below
        // and not the older value from preferences.
        if (!latest.contains(key)) add(std::move(key), decode(all.column_int(1), all));
    }
    for (auto& [key, value] : latest) add(key, std::move(value));
    return out;
}

}  // namespace

bool changes_overridden(const Database& db) {
    // A save without save_state has no mark to read, so its changes count.
    if (!has_table(db, save_schema::kHasState)) return false;
    Statement st(db, save_schema::kPreferencesMoved);
    const bool moved = st.step() && st.column_int(0) != 0;
    st.reset();
    return moved;
}

std::vector<engine::StoreEntry> read_rows(const Database& db, engine::Log& log) {
    // One read transaction, so that both tables come from the same commit even beside a writer.
    Statement(db, "BEGIN").run();
    try {
        std::vector<engine::StoreEntry> out = read_both(db, log);
        Statement(db, "COMMIT").run();
        return out;
    } catch (...) {
        // SQLite ends the transaction itself on some errors, and a ROLLBACK would then fail. Its
        // result is ignored either way, so that the caller gets the first exception.
        if (sqlite3_get_autocommit(db.get()) == 0) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void bind_row(Statement& row, std::string_view key, const engine::StoredValue& value) {
    row.bind_bytes(1, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        row.bind_int(2, save_schema::kInteger);
        row.bind_int(3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        row.bind_int(2, save_schema::kFloat);
        // Going through uint32_t keeps the stored number from being negative, which decode would
        // refuse.
        row.bind_int(3, std::bit_cast<std::uint32_t>(*f));
    } else {
        row.bind_int(2, save_schema::kText);
        row.bind_bytes(3, std::get<std::string>(value));
    }
}

}  // namespace platform
