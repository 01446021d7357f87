#include "platform/desktop/save_builder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"
#include "platform/desktop/durable_files.h"
#include "platform/desktop/save_opener.h"
#include "platform/desktop/save_rows.h"
#include "platform/desktop/save_schema.h"
#include "platform/desktop/sqlite_handles.h"
#include "platform/desktop/store_error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool same(const engine::StoredValue& a, const engine::StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    }
    return a == b;
}

bool by_key(const engine::StoreEntry& a, const engine::StoreEntry& b) { return a.key < b.key; }

void write_rows(const fs::path& file, const std::vector<engine::StoreEntry>& entries) {
    Database db = Database::open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Nobody sees the file before it is complete, checked, fsynced and renamed into place, so the
    // build needs neither an fsync of its own nor a journal on disk; nor a write-ahead log, which
    // would write every page twice. The game turns its log on when it opens the save.
    if (db.query_text("PRAGMA journal_mode = MEMORY") != "memory") db.fail("Cannot keep the journal in memory");
    db.exec("PRAGMA synchronous = OFF");
    db.exec(save_schema::kCreate);
    db.exec(save_schema::kUpgrade);
    db.exec("BEGIN");
    Statement upsert(db, save_schema::kUpsert);
    for (const engine::StoreEntry& e : entries) {
        bind_row(upsert, e.key, e.value);
        upsert.run();
    }
    db.exec("COMMIT");
}

// Reads the file back as a game would open it and compares it with what was written.
std::string read_back_problem(const fs::path& file, const std::vector<engine::StoreEntry>& entries) {
    CheckedSave c = check_save(file, SQLITE_OPEN_READONLY);
    if (!c.problem.empty()) return c.problem;
    engine::Log unreadable;  // a row that does not decode is left out, and so counts as different
    std::vector<engine::StoreEntry> back = read_rows(c.db, unreadable);
    if (back.size() != entries.size()) return "it holds " + std::to_string(back.size()) + " keys, not " +
                                              std::to_string(entries.size());
    // Both in key order, compared side by side; an exported save comes sorted already.
    std::vector<const engine::StoreEntry*> want;
    want.reserve(entries.size());
    for (const engine::StoreEntry& e : entries) want.push_back(&e);
    const auto by_key_at = [](const engine::StoreEntry* a, const engine::StoreEntry* b) { return a->key < b->key; };
    if (!std::is_sorted(want.begin(), want.end(), by_key_at)) std::sort(want.begin(), want.end(), by_key_at);
    if (!std::is_sorted(back.begin(), back.end(), by_key)) std::sort(back.begin(), back.end(), by_key);
    for (std::size_t i = 0; i < back.size(); ++i) {
        if (back[i].key != want[i]->key || !same(back[i].value, want[i]->value)) return "a key differs";
    }
    return {};
}

}  // namespace

void build_save(const fs::path& file, const std::vector<engine::StoreEntry>& entries) {
    try {
        write_rows(file, entries);
        if (const std::string problem = read_back_problem(file, entries); !problem.empty()) {
            throw StoreError(StoreError::Reason::cannot_write,
                             "The new save " + file.string() + " did not read back as written: " + problem);
        }
        fsync_file(file);
    } catch (const StoreError& e) {
        if (e.reason() == StoreError::Reason::cannot_write) throw;
        throw StoreError(StoreError::Reason::cannot_write, "Cannot write the new save " + file.string() + ": " + e.what(),
                         e.sqlite_code(), e.system_errno());
    }
}

}  // namespace platform
