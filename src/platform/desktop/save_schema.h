#pragma once

#include <cstdint>

namespace platform::save_schema {

// Marks a SQLite file as an Empire save ("Empi"), so that another program's database is never
// taken for one.
inline constexpr std::int64_t kApplicationId = 0x456D7069;

// One row a key. Keys and texts are blobs so that every byte comes back as written; floats are
// their 32-bit pattern as an integer, since a REAL would widen them and turn NaN into NULL.
inline constexpr const char* kCreate =
    "BEGIN;"
    "PRAGMA application_id = 1164800105;"
    "PRAGMA user_version = 1;"
    "CREATE TABLE preferences (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " value NOT NULL) WITHOUT ROWID;"
    "COMMIT;";
static_assert(kApplicationId == 1164800105);

inline constexpr const char* kSelectAll = "SELECT key, kind, value FROM preferences";
inline constexpr const char* kUpsert =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// The kind column. These numbers are on disk: never renumber them.
inline constexpr std::int64_t kInteger = 1;
inline constexpr std::int64_t kFloat = 2;
inline constexpr std::int64_t kText = 3;

}  // namespace platform::save_schema
