#include "platform/desktop/sqlite_store.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "engine/log.h"
#include "platform/desktop/durable_files.h"
#include "platform/desktop/log_check.h"
#include "platform/desktop/save_opener.h"
#include "platform/desktop/save_rows.h"
#include "platform/desktop/save_schema.h"
#include "platform/desktop/store_error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Pages in the write-ahead log (4 KiB each) past which save() folds it into the file, and past
// which even a frame's commit does.
constexpr int kLogFramesToFold = 1000;
constexpr int kLogFramesLimit = 16000;
// Pages past which a frame's commit folds the log (see write_pending): few, so that the fold,
// which first syncs the log, stays short.
constexpr int kLogFramesToFrameFold = 256;
// Room written ahead of the log's end (see keep_log_room), in frames: added a step at a time, up
// to a step past where save() folds the log, for the commits that take it over.
constexpr std::int64_t kLogRoomStep = 256;
constexpr std::int64_t kLogRoomFrames = kLogFramesToFold + kLogRoomStep;
// Bytes of keys and values in the changes table past which a commit merges it into preferences:
// a merge rewrites the pages of preferences that the keys fall in, so it waits for many commits'
// rows, but not so many that it holds up a frame. A commit of that much on its own goes straight
// into preferences.
constexpr std::int64_t kChangesToMerge = 64 << 10;

std::int64_t bytes_of(const std::string& key, const engine::StoredValue& v) {
    const auto* text = std::get_if<std::string>(&v);
    return static_cast<std::int64_t>(key.size() + (text != nullptr ? text->size() : 4));
}

std::string disk_full(int err) {
    return err == ENOSPC || err == EDQUOT ? "The disk is full: " : "";
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& data_dir, engine::Log& log) {
    try {
        SavePaths paths(data_dir);
        // The longest name the store gives SQLite; said before anything is created.
        check_path_length(with_suffix(paths.save_file(), ".restoring"));
        ensure_data_dir(paths.dir());
        SaveLock lock = SaveLock::acquire(paths.lock_file(), paths.save_file());
        Database db = open_save(paths, log);
        std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(paths), std::move(lock), std::move(db), log));
        store->load();
        return store;
    } catch (const fs::filesystem_error& e) {
        const int err = e.code().value();
        throw StoreError(StoreError::Reason::cannot_write, disk_full(err) + e.what(), 0, err);
    } catch (const StoreError& e) {
        if (!e.out_of_space()) throw;
        throw StoreError(StoreError::Reason::cannot_write,
                         disk_full(ENOSPC) + "cannot open the save in " + data_dir.string() + " (" + e.what() + ")",
                         e.sqlite_code(), e.system_errno());
    }
}

SqliteStore::SqliteStore(SavePaths paths, SaveLock lock, Database db, engine::Log& log)
    : paths_(std::move(paths)),
      events_(log),
      lock_(std::move(lock)),
      db_(std::move(db)),
      begin_(db_, "BEGIN"),
      commit_(db_, "COMMIT"),
      rollback_(db_, "ROLLBACK"),
      add_change_(db_, save_schema::kAddChange),
      upsert_(db_, save_schema::kUpsert),
      merge_changes_(db_, save_schema::kMergeChanges),
      clear_changes_(db_, save_schema::kClearChanges),
      page_count_(db_, "PRAGMA page_count"),
      mark_backup_(db_, save_schema::kSetBackupDue) {
    set_log(&log);
    std::error_code ec;
    const auto bytes = fs::file_size(paths_.save_file(), ec);
    page_bytes_ = std::max<std::int64_t>(db_.query_int("PRAGMA page_size"), 512);
    if (!ec) file_pages_ = static_cast<std::int64_t>(bytes) / page_bytes_;
    frame_bytes_ = static_cast<std::int64_t>(kFrameHeaderBytes) + page_bytes_;
    change_bytes_ = db_.query_int(save_schema::kChangesBytes);
    backup_due_ = db_.query_int(save_schema::kBackupDue) != 0;
    // Replaces SQLite's automatic checkpoints, which would put two fsyncs into some frame's
    // commit; save() folds the log instead (see commit()).
    sqlite3_wal_hook(db_.get(), &SqliteStore::after_commit, this);
}

int SqliteStore::after_commit(void* self, sqlite3* db, const char*, int frames) {
    auto* store = static_cast<SqliteStore*>(self);
    store->log_frames_ = frames;
    store->log_end_ = static_cast<std::int64_t>(kLogHeaderBytes) + frames * store->frame_bytes_;
    // Only a game that commits for a long time without ever saving gets here.
    if (frames >= kLogFramesLimit &&
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) {
        store->log_frames_ = 0;
    }
    return SQLITE_OK;
}

SqliteStore::~SqliteStore() {
    // Left merged, the save is one table again, as a build from before the changes table reads it.
    commit(true, Merge::all);
}

void SqliteStore::load() {
    for (engine::StoreEntry& e : read_rows(db_, events_)) values_.emplace(std::move(e.key), Slot{std::move(e.value)});
}

void SqliteStore::put(std::string_view key, engine::StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Slot{}).first;
    it->second.value = std::move(value);
    if (!it->second.dirty) {
        it->second.dirty = true;
        dirty_.push_back(it);
    }
}

const engine::StoredValue* SqliteStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second.value;
}

std::vector<engine::StoreEntry> SqliteStore::entries() const {
    std::vector<engine::StoreEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, slot] : values_) out.push_back({key, slot.value});
    return out;
}

void SqliteStore::end_frame() { commit(false, Merge::when_due); }

void SqliteStore::save() {
    commit(true, Merge::when_due);
    // A pause, or a timer's start: the backup that could not be written last time is tried again.
    if (backup_due_ && !failing_) backup();
}

void SqliteStore::write_dirty(Statement& into) {
    for (const Map::iterator& it : dirty_) {
        bind_row(into, it->first, it->second.value);
        into.run();
    }
}

void SqliteStore::merge_changes() {
    merge_changes_.run();
    clear_changes_.run();
}

bool SqliteStore::merge_due(Merge merge, std::int64_t change_bytes) {
    switch (merge) {
        case Merge::no: return false;
        case Merge::when_due: return change_bytes >= kChangesToMerge;
        case Merge::all: return change_bytes > 0;
    }
    return false;
}

void SqliteStore::write_pending(bool durable, Merge merge) {
    std::int64_t added = 0;
    for (const Map::iterator& it : dirty_) added += bytes_of(it->first, it->second.value);
    // Rows of a commit that big would fill pages of changes of their own, and then all of them
    // be written again by the merge they bring on.
    const bool straight = merge != Merge::no && added >= kChangesToMerge;
    const bool merging = straight || merge_due(merge, change_bytes_ + added);
    if (!dirty_.empty() || merging) {
        begin_.run();
        if (straight) {
            merge_changes();  // first, or its older rows would hide the new ones
            write_dirty(upsert_);
        } else {
            write_dirty(add_change_);
            if (merging) merge_changes();
        }
        // Asked inside the transaction, where it costs no locking of its own.
        const std::int64_t pages = page_count_.step() ? page_count_.column_int(0) : 0;
        page_count_.reset();
        commit_.run();
        change_bytes_ = merging ? 0 : change_bytes_ + added;
        for (const Map::iterator& it : dirty_) it->second.dirty = false;
        dirty_.clear();
        unsynced_ = true;
        grow_file(pages);
    }
    if (durable && unsynced_) {
        keep_log_room();
        // One fsync of the log makes this commit and every earlier one durable.
        db_.sync_log();
        unsynced_ = false;
        if (log_frames_ >= kLogFramesToFold) {
            db_.checkpoint();
            log_frames_ = 0;
        }
    } else if (!durable && log_frames_ >= kLogFramesToFrameFold) {
        // A game left open commits its frames for hours without a save: the log is folded as it
        // goes, a little at a time, rather than grow to the limit and fold in one long frame.
        db_.checkpoint();
        log_frames_ = 0;
    }
}

void SqliteStore::keep_log_room() {
    // An fsync after the log's file grew must also commit its new size and blocks to the
    // filesystem's journal, which costs about as much again as the write; into blocks that are
    // already on disk it costs only the write. So while the log nears the end of its file, the
    // save's one fsync also takes a step of zeros past it (SQLite reads them as no frames, as
    // it does the stale frames of a log it restarted), and later saves write into those.
    if (log_frames_ == 0) return;
    const std::int64_t end = static_cast<std::int64_t>(kLogHeaderBytes) + log_frames_ * frame_bytes_;
    // The file holds at least the frames. Its size is counted here rather than asked for: after
    // a stat of the log, the next fsync writes the log's inode too (on this disk a third more).
    log_file_bytes_ = std::max(log_file_bytes_, end);
    const std::int64_t most = std::min(static_cast<std::int64_t>(kLogHeaderBytes) + kLogRoomFrames * frame_bytes_,
                                       kLogSizeLimit);
    const std::int64_t half_step = kLogRoomStep / 2 * frame_bytes_;
    const bool wanted = log_file_bytes_ - end < half_step && log_file_bytes_ < most && end >= next_room_try_;
    if (!wanted && log_file_bytes_ == end) return;
    // The room is for speed only: a disk nearly full needs the space more, for a backup or for
    // other programs, so there the room goes back and none is added.
    if (disk_tight()) {
        give_back_log_room();
        next_room_try_ = end + half_step;
        return;
    }
    if (!wanted) return;
    const std::int64_t size = db_.pad_log_file(std::min(log_file_bytes_ + kLogRoomStep * frame_bytes_, most));
    if (size >= 0) {
        log_file_bytes_ = size;
    } else {
        // A disk too full for it is no failure of the save: the log grows as the commits need,
        // and the room is tried for again half a step later.
        next_room_try_ = end + half_step;
    }
}

bool SqliteStore::disk_tight() const {
    struct statvfs st {};
    if (::statvfs(paths_.dir().c_str(), &st) != 0) return false;
    const auto free = static_cast<std::int64_t>(st.f_bavail) * static_cast<std::int64_t>(st.f_frsize);
    // Less than a backup of the save and two steps of room.
    return free < file_pages_ * page_bytes_ + 2 * kLogRoomStep * frame_bytes_;
}

void SqliteStore::give_back_log_room() {
    // Only up to the frames SQLite last said the log holds: before this run's first commit that is
    // not known, and no room of this run is there to give back either.
    if (log_end_ > 0 && db_.trim_log_file(log_end_)) log_file_bytes_ = log_end_;
}

void SqliteStore::roll_back() {
    if (sqlite3_get_autocommit(db_.get()) != 0) return;
    try {
        rollback_.run();
    } catch (const StoreError&) {
        // SQLite may have rolled back by itself already.
    }
}

void SqliteStore::grow_file(std::int64_t pages) {
    // A fold must be able to write every page of the log into the file. Were the file left
    // shorter than the database, a log that has filled the disk could not be folded for want of
    // the few pages the file lacks; so the file takes its new size as soon as the database grows
    // (rarely: the save's keys are few, and the changes table reuses the pages a merge frees).
    if (pages <= file_pages_) return;
    try {
        if (db_.checkpoint()) file_pages_ = pages;
        log_frames_ = 0;
    } catch (const StoreError&) {
        // No room even for that: the next growth or the next fold tries again.
    }
}

bool SqliteStore::fold_log_for_room() {
    // The log only grows until it is folded, so on a full disk it would hold on to the space that
    // every later commit needs. Folding it writes its pages into the save (which already holds most
    // of them) and cuts it to nothing.
    try {
        db_.truncate_log();
    } catch (const StoreError&) {
        return false;
    }
    log_frames_ = 0;
    log_end_ = static_cast<std::int64_t>(kLogHeaderBytes);
    log_file_bytes_ = 0;
    next_room_try_ = 0;
    unsynced_ = false;  // a checkpoint syncs the save file
    return true;
}

void SqliteStore::commit(bool durable, Merge merge) {
    if (closed_) return;
    try {
        write_pending(durable, merge);
    } catch (const StoreError& e) {
        roll_back();
        if (!e.write_failed() || !fold_log_for_room()) {
            failed(e.what());
            return;
        }
        try {
            // Without the merge, which needs room of its own: the pending writes come first.
            write_pending(durable, Merge::no);
        } catch (const StoreError& again) {
            roll_back();
            failed(again.what());
            return;
        }
    }
    last_error_.clear();
    if (failing_) {
        failing_ = false;
        events_.info("The save is written again: " + paths_.save_file().string());
    }
}

void SqliteStore::failed(const std::string& why) {
    last_error_ = why;
    // Once per run of failures: the frame loop retries every frame.
    if (!failing_) {
        events_.error("Could not write the save " + paths_.save_file().string() + " (" + why +
                      "); the changes are kept and written when it works again");
    }
    failing_ = true;
}

bool SqliteStore::backup() {
    if (closed_) return false;
    // Merged, so that the copy is one table, as any build reads it. A commit short of room merges
    // nothing (its pending writes come first); the room it freed may take the merge next.
    commit(true, Merge::all);
    if (change_bytes_ > 0) commit(true, Merge::all);
    if (change_bytes_ > 0) {
        return backup_failed("the latest changes could not be merged into the save first (" +
                             (last_error_.empty() ? std::string("the disk is full") : last_error_) + ")");
    }
    // The copy needs the room the log holds more than the log does: folded, the log gives all of
    // it back (a clean close folds it anyway); else at least the room written ahead of it.
    if (!fold_log_for_room()) give_back_log_room();
    const fs::path backup = paths_.backup_file();
    fs::path tmp = backup;
    tmp += ".tmp";
    try {
        fs::remove(tmp);
        copy_database(db_, tmp);
        fsync_file(tmp);
        rename_durably(tmp, backup);
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return backup_failed(e.what());
    }
    if (backup_due_) {
        mark_backup_due(false);
        events_.info("The backup copy is written again: " + backup.string());
    }
    backup_told_ = false;
    return true;
}

bool SqliteStore::backup_failed(const std::string& why) {
    // Kept in the save, so that a backup that failed at the quit is tried again in the next game.
    if (!backup_due_) mark_backup_due(true);
    if (!backup_told_) {
        events_.tell_player(engine::LogLevel::error, "The backup copy could not be written: " + why +
                                                         "; it is tried again at the next pause");
        backup_told_ = true;
    }
    return false;
}

void SqliteStore::mark_backup_due(bool due) {
    backup_due_ = due;
    try {
        mark_backup_.bind_int(1, due ? 1 : 0);
        mark_backup_.run();
        db_.sync_log();
    } catch (const StoreError&) {
        // Then it is known for this game only; the backup is tried again all the same.
    }
}

void SqliteStore::abandon() {
    if (closed_) return;
    closed_ = true;
    for (const Map::iterator& it : dirty_) it->second.dirty = false;
    dirty_.clear();
    // Statements go before the connection; the log stays unfolded, as after a crash.
    for (Statement* st : {&begin_, &commit_, &rollback_, &add_change_, &upsert_, &merge_changes_, &clear_changes_,
                          &page_count_, &mark_backup_}) {
        *st = Statement();
    }
    db_.fold_log_on_close(false);
    db_.close();
    lock_.reset();
}

}  // namespace platform
