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

void bind_row(Statement& upsert, std::string_view key, const engine::StoredValue& value) {
    upsert.bind_bytes(1, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        upsert.bind_int(2, save_schema::kInteger);
        upsert.bind_int(3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        upsert.bind_int(2, save_schema::kFloat);
        upsert.bind_int(3, std::bit_cast<std::uint32_t>(*f));
    } else {
        upsert.bind_int(2, save_schema::kText);
        upsert.bind_bytes(3, std::get<std::string>(value));
    }
}

}  // namespace platform
