#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/preference_store.h"
#include "platform/desktop/save_lock.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/sqlite_handles.h"

namespace engine {
class Log;
}

namespace platform {

// The saved game on disk: one SQLite file in the data folder.
// Reads come from memory. The writes of a frame are committed in one transaction at end_frame()
// (write-ahead log, not fsynced: a killed process keeps them, a power loss may not); save()
// commits what is pending and makes everything durable. A transaction is all or nothing, so a
// value is never half written. A commit that finds the disk full folds the log into the file,
// which gives its space back, and tries once more. Commits add their rows to the end of the
// changes table (see save_schema.h), which a commit merges into preferences now and then, and
// the close and backup() always.
class SqliteStore final : public engine::PreferenceStore {
public:
    // Opens the save in `data_dir` (see resolve_data_dir), creating the folder and a new game
    // when needed and recovering a damaged file. Read warnings and recovery steps go to `log`,
    // which must outlive the store. Throws StoreError: already_running when another game holds
    // this save, cannot_write when the folder or files cannot be made; nothing is deleted.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& data_dir, engine::Log& log);

    // Commits and flushes what is pending, as save() does, with the changes table merged.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void save() override;
    void end_frame() override;
    std::vector<engine::StoreEntry> entries() const override;
    const engine::StoredValue* find(std::string_view key) const override;

    // For a clean quit, after the final flush: flushes with the changes table merged, folds the
    // log (giving its room to the copy), then writes a consistent copy of the save to the backup
    // file (through a temporary name, fsynced, renamed). Never from a save whose changes could
    // not all be merged. A failure returns false and is told to the player once ("The backup copy
    // could not be written: ..."); the save itself is untouched by it, and the backup is tried
    // again at each save() until it works, also in later games (the save keeps that it is due).
    bool backup();
    bool backup_due() const { return backup_due_; }

    // Dies as a crash would: drops the writes not yet committed and lets go of the file and the
    // lock without any further write. The store holds nothing afterwards that reaches the disk.
    void abandon();

    const SavePaths& paths() const { return paths_; }
    // Writes made since the last commit. A commit that fails keeps them all, in memory, and the
    // next one tries again.
    std::size_t pending() const { return dirty_.size(); }
    // Why the last commit failed; empty when it worked.
    const std::string& last_error() const { return last_error_; }

protected:
    void put(std::string_view key, engine::StoredValue value) override;

private:
    struct Slot {
        engine::StoredValue value;
        bool dirty = false;
    };
    using Map = std::map<std::string, Slot, std::less<>>;

    // Whether a commit merges the changes table into preferences: never (a retry that needs all
    // the room there is for the pending writes), once it is big enough, or whatever it holds.
    enum class Merge { no, when_due, all };

    SqliteStore(SavePaths paths, SaveLock lock, Database db, engine::Log& log);
    void load();
    void commit(bool durable, Merge merge);
    void write_pending(bool durable, Merge merge);
    // Writes the pending values with `into` (adds them to changes, or upserts them).
    void write_dirty(Statement& into);
    void merge_changes();
    static bool merge_due(Merge merge, std::int64_t change_bytes);
    void roll_back();
    void keep_log_room();
    bool disk_tight() const;
    void give_back_log_room();
    bool backup_failed(const std::string& why);
    void mark_backup_due(bool due);
    bool fold_log_for_room();
    void grow_file(std::int64_t pages);
    void failed(const std::string& why);
    static int after_commit(void* self, sqlite3* db, const char* name, int frames);

    SavePaths paths_;
    engine::Log& events_;
    std::optional<SaveLock> lock_;
    Database db_;
    // Prepared once, reused for every commit.
    Statement begin_, commit_, rollback_, add_change_, upsert_, merge_changes_, clear_changes_, page_count_, mark_backup_;
    Map values_;
    std::vector<Map::iterator> dirty_;
    int log_frames_ = 0;     // pages in the write-ahead log, as SQLite last reported
    std::int64_t page_bytes_ = 4096;
    std::int64_t frame_bytes_ = 0;  // one page in the log, with its frame header
    std::int64_t change_bytes_ = 0;  // keys and values in the changes table, as committed
    std::int64_t log_file_bytes_ = 0;  // the log's file is known to be at least this long
    std::int64_t log_end_ = 0;  // where the log's last frame ends, as SQLite last said (0: not known yet)
    std::int64_t next_room_try_ = 0;   // no room is written ahead before the log ends here
    std::int64_t file_pages_ = 0;  // pages the save file is known to hold (0: not known yet)
    bool unsynced_ = false;  // committed since the last save() without an fsync
    bool failing_ = false;   // the last commit failed; its writes are still pending
    bool backup_due_ = false;   // the last backup could not be written
    bool backup_told_ = false;  // and the player was told why
    std::string last_error_;
    bool closed_ = false;
};

}  // namespace platform
