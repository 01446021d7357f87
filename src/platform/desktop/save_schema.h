#pragma once

#include <cstdint>

namespace platform::save_schema {

// Marks a SQLite file as an Empire save ("Empi"), so that another program's database is never
// taken for one.
inline constexpr std::int64_t kApplicationId = 0x456D7069;

// preferences: one row a key. Keys and texts are blobs so that every byte comes back as written;
// floats are their 32-bit pattern as an integer, since a REAL would widen them and turn NaN into
// NULL.
inline constexpr const char* kCreate =
    "BEGIN;"
    "PRAGMA application_id = 1164800105;"
    "PRAGMA user_version = 1;"
    "CREATE TABLE preferences (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " value NOT NULL) WITHOUT ROWID;"
    "COMMIT;";
static_assert(kApplicationId == 1164800105);

// changes (from user_version 2): the rows written since they were last merged into preferences,
// in the order written; a key's latest row there is its value. A commit appends its rows to the
// end of this table, a page or two, where rows changed in place in preferences take a page for
// each part of the key range they fall in. The row of zeros written and deleted leaves 128 KiB of
// free pages in the file for the table to fill: the store folds the log each time the database
// outgrows its file (see grow_file), which a table grown page by page would bring on for every
// page.
//
// save_state (from user_version 3): one row the store keeps for itself. A build from before the
// changes table reads and writes preferences alone, so the triggers, which SQLite runs on any
// connection but this game's own (see Database::open), mark a write to preferences by such a
// build: rows of changes older than it must not override it (see settle_changes). A row added to
// changes by a build that knows the table but not the marks (it writes preferences only to merge,
// and then plays on in new rows) takes the mark back: its rows are newer than its merge. backup_due
// marks a backup that could not be written, to be tried again.
//
// Run on every save made before it (and after kCreate); it takes a save of any earlier version to
// this one and leaves the rows of changes that a save of version 2 holds.
inline constexpr std::int64_t kVersion = 3;
inline constexpr const char* kUpgrade =
    "BEGIN;"
    "CREATE TABLE IF NOT EXISTS changes (seq INTEGER PRIMARY KEY, key BLOB NOT NULL, kind INTEGER NOT NULL,"
    " value NOT NULL);"
    "INSERT INTO changes (key, kind, value) SELECT x'', 0, zeroblob(131072)"
    " WHERE (SELECT user_version FROM pragma_user_version) < 2;"
    "DELETE FROM changes WHERE key = x'' AND kind = 0 AND length(value) = 131072;"
    "CREATE TABLE IF NOT EXISTS save_state (id INTEGER PRIMARY KEY CHECK (id = 0),"
    " preferences_moved INTEGER NOT NULL, backup_due INTEGER NOT NULL);"
    "INSERT OR IGNORE INTO save_state VALUES (0, 0, 0);"
    "CREATE TRIGGER IF NOT EXISTS preferences_inserted AFTER INSERT ON preferences"
    " BEGIN UPDATE save_state SET preferences_moved = 1 WHERE preferences_moved = 0; END;"
    "CREATE TRIGGER IF NOT EXISTS preferences_updated AFTER UPDATE ON preferences"
    " BEGIN UPDATE save_state SET preferences_moved = 1 WHERE preferences_moved = 0; END;"
    "CREATE TRIGGER IF NOT EXISTS preferences_deleted AFTER DELETE ON preferences"
    " BEGIN UPDATE save_state SET preferences_moved = 1 WHERE preferences_moved = 0; END;"
    "CREATE TRIGGER IF NOT EXISTS changes_added AFTER INSERT ON changes"
    " BEGIN UPDATE save_state SET preferences_moved = 0 WHERE preferences_moved = 1; END;"
    "PRAGMA user_version = 3;"
    "COMMIT;";

inline constexpr const char* kSelectAll = "SELECT key, kind, value FROM preferences";
inline constexpr const char* kHasChanges = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'changes'";
inline constexpr const char* kSelectChanges = "SELECT key, kind, value FROM changes ORDER BY seq";
inline constexpr const char* kAddChange = "INSERT INTO changes (key, kind, value) VALUES (?1, ?2, ?3)";
// The bytes of keys and values that the changes table holds.
inline constexpr const char* kChangesBytes = "SELECT coalesce(sum(length(key) + length(value)), 0) FROM changes";
inline constexpr const char* kUpsert =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// Applied in the order written, so that a key's latest row wins.
inline constexpr const char* kMergeChanges =
    "INSERT INTO preferences (key, kind, value) SELECT key, kind, value FROM changes WHERE true ORDER BY seq"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr const char* kClearChanges = "DELETE FROM changes";

// save_state, where the save has it (a save is read as found, before any upgrade).
inline constexpr const char* kHasState = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'save_state'";
inline constexpr const char* kPreferencesMoved = "SELECT preferences_moved FROM save_state";
inline constexpr const char* kBackupDue = "SELECT backup_due FROM save_state";
inline constexpr const char* kChangedKeys = "SELECT count(DISTINCT key) FROM changes";
inline constexpr const char* kDropMovedChanges = "BEGIN; DELETE FROM changes; UPDATE save_state SET preferences_moved = 0; COMMIT;";
inline constexpr const char* kSetBackupDue = "UPDATE save_state SET backup_due = ?1";

// The kind column. These numbers are on disk: never renumber them.
inline constexpr std::int64_t kInteger = 1;
inline constexpr std::int64_t kFloat = 2;
inline constexpr std::int64_t kText = 3;

}  // namespace platform::save_schema
