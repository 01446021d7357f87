#include "platform/desktop/save_rows.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/log.h"
#include "platform/desktop/save_schema.h"

namespace platform {

namespace {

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
        if (v < 0 || v > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return engine::StoredValue{std::bit_cast<float>(static_cast<std::uint32_t>(v))};
    }
    if (kind == save_schema::kText && (type == SQLITE_BLOB || type == SQLITE_TEXT)) {
        return engine::StoredValue{row.column_bytes(2)};
    }
    return std::nullopt;
}

}  // namespace

std::vector<engine::StoreEntry> read_rows(const Database& db, engine::Log& log) {
    std::vector<engine::StoreEntry> out;
    Statement all(db, save_schema::kSelectAll);
    while (all.step()) {
        std::string key = all.column_bytes(0);
        std::optional<engine::StoredValue> value = decode(all.column_int(1), all);
        if (!value) {
            log.warning("The saved value of \"" + key + "\" cannot be read and was ignored");
            continue;
        }
        out.push_back({std::move(key), std::move(*value)});
    }
    return out;
}

}  // namespace platform
