/*
 * Wraps SQLite connections and prepared statements in move-only owners and turns failed calls into
 * StoreError. A Database opens under an absolute name and gives Statement its connection; a
 * Statement is bound, stepped, read and reset, and reports errors through the Database it points
 * to. The log functions work on SQLite's own file handle for the write-ahead log, so they depend
 * on that log being open. Copying a database runs an online backup into a second Database.
 */
#include "platform/desktop/sqlite_handles.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/desktop/store_error.h"

namespace platform {

void check_path_length(const std::filesystem::path& file) {
    // SQLite's own limit on a file name, less room for the longest companion ("-journal").
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    // With an mxPathname of 512 the limit is 503 bytes; 500 is used when SQLite has no default
    // VFS.
    const std::size_t limit = vfs != nullptr ? static_cast<std::size_t>(vfs->mxPathname) - 9 : 500;
    const std::size_t length = std::filesystem::absolute(file).native().size();
    if (length > limit) {
        throw StoreError(StoreError::Reason::cannot_write,
                         "The path of the save folder is too long for SQLite: the files in " +
                             file.parent_path().string() + " need names of " + std::to_string(length) +
                             " bytes, where at most " + std::to_string(limit) + " work; choose a shorter --data-dir");
    }
}

Database Database::open(const std::filesystem::path& file, int flags) {
    // SQLite may take a name starting with "file:" for a URI; an absolute name never does.
    const std::filesystem::path full = std::filesystem::absolute(file);
    check_path_length(full);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(full.c_str(), &db, flags & ~SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the details and must be closed.
        // They are copied out first, since closing frees them; the handle is null when SQLite
        // could not allocate it.
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        const int code = db != nullptr ? sqlite3_extended_errcode(db) : rc;
        const int err = db != nullptr ? sqlite3_system_errno(db) : 0;
        sqlite3_close_v2(db);
        throw StoreError(StoreError::Reason::sqlite, "Cannot open " + file.string() + ": " + message, code, err);
    }
    sqlite3_extended_result_codes(db, 1);
    // The save's triggers mark a write by a build that knows preferences alone (see
    // save_schema::kUpgrade); this game writes both tables knowingly, and not a row more.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    return Database(db);
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // Closes the connection held so far before taking over the other one, which is left empty
        // so that its destructor closes nothing.
        close();
        db_ = other.db_;
        other.db_ = nullptr;
    }
    return *this;
}

void Database::fail(const std::string& what) const {
    throw StoreError(StoreError::Reason::sqlite, what + ": " + sqlite3_errmsg(db_),
                     sqlite3_extended_errcode(db_), sqlite3_system_errno(db_));
}

void Database::exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
}

std::string Database::query_text(const char* sql) {
    Statement st(*this, sql);
    if (!st.step()) return {};
    // Copied before the reset, which ends the life of SQLite's column memory. The reset is needed
    // because only one row was read: a statement left on a row keeps its read transaction open.
    std::string out = st.column_bytes(0);
    st.reset();
    return out;
}

std::int64_t Database::query_int(const char* sql) {
    Statement st(*this, sql);
    if (!st.step()) return 0;
    const std::int64_t out = st.column_int(0);
    st.reset();
    return out;
}

sqlite3_file* Database::log_file() const {
    sqlite3_file* log = nullptr;
    // In WAL mode this file control yields the log's handle. A null pMethods marks a file that is
    // not open, and calling through it would crash.
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || log == nullptr ||
        log->pMethods == nullptr) {
        return nullptr;
    }
    return log;
}

void Database::sync_log() {
    sqlite3_file* log = log_file();
    if (log == nullptr) {
        // With no log handle there is nothing to sync directly.
        checkpoint();
        return;
    }
    const int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    if (rc != SQLITE_OK) {
        throw StoreError(StoreError::Reason::sqlite, std::string("Cannot sync the save's log: ") + sqlite3_errstr(rc), rc,
                         sqlite3_system_errno(db_));
    }
}

std::int64_t Database::pad_log_file(std::int64_t size) {
    static constexpr char kZeros[64 * 1024] = {};
    sqlite3_file* log = log_file();
    sqlite3_int64 at = 0;
    if (log == nullptr || log->pMethods->xFileSize(log, &at) != SQLITE_OK) return -1;
    const sqlite3_int64 was = at;
    while (at < size) {
        // Writes at most 64 KiB at a time: growing from 0 to 100000 bytes takes 65536, then 34464.
        // A file already long enough is left alone and its size returned.
        const int n = static_cast<int>(std::min<sqlite3_int64>(sizeof kZeros, size - at));
        if (log->pMethods->xWrite(log, kZeros, n, at) != SQLITE_OK) {
            // Zeros that did get in would hold on to room that the next commit may need.
            log->pMethods->xTruncate(log, was);
            return -1;
        }
        at += n;
    }
    return at;
}

bool Database::trim_log_file(std::int64_t size) {
    sqlite3_file* log = log_file();
    sqlite3_int64 at = 0;
    if (log == nullptr || log->pMethods->xFileSize(log, &at) != SQLITE_OK) return false;
    return at <= size || log->pMethods->xTruncate(log, size) == SQLITE_OK;
}

bool Database::checkpoint() {
    int in_log = 0, folded = 0;
    // Passive mode does not wait for readers or writers; it folds the frames it can. Outside WAL
    // mode both counts come back as -1, so the result is true.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &in_log, &folded) != SQLITE_OK) {
        fail("Cannot checkpoint the save");
    }
    return folded == in_log;
}

void Database::truncate_log() {
    // Unlike the passive mode, this one needs readers out of the log, so a busy database raises an
    // error here.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        fail("Cannot fold the save's log into the save");
    }
}

void Database::fold_log_on_close(bool fold) {
    // SQLite's option is the negative one (do not checkpoint on close), hence the inverted value.
    if (db_ != nullptr) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

void Database::close() {
    if (db_ != nullptr) {
        // The v2 close tolerates statements that are not yet finalized: the connection then
        // lingers until the last of them goes.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void copy_database(const Database& from, const std::filesystem::path& to) {
    Database dest = Database::open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(dest.get(), "main", from.get(), "main");
    // SQLite records a failure to start the backup in the destination connection, so the message
    // is taken from there.
    if (backup == nullptr) dest.fail("Cannot start a copy of the save");
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) dest.fail("Cannot copy the save");
    // The copy takes the source's journal mode; a backup must stand alone as one file.
    if (dest.query_text("PRAGMA journal_mode = DELETE") != "delete") dest.fail("Cannot finish the copy");
}

// Keeps the address of the Database for later error reports, so that object must stay in place
// while the statement is used. The persistent flag tells SQLite to expect a long-lived statement.
Statement::Statement(const Database& db, const char* sql) : db_(&db) {
    if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
        db.fail(std::string("Cannot prepare ") + sql);
    }
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

// Finalizing null does nothing, so empty and moved-from statements are fine here.
Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::bind_int(int index, std::int64_t v) {
    if (sqlite3_bind_int64(stmt_, index, v) != SQLITE_OK) db_->fail("Cannot bind a value");
}

void Statement::bind_bytes(int index, std::string_view bytes) {
    // A blob keeps every byte as given (NULs, invalid UTF-8); an empty one must not become NULL.
    // Static: callers keep the bytes alive until the statement has run.
    const int rc = bytes.empty() ? sqlite3_bind_zeroblob(stmt_, index, 0)
                                 : sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(),
                                                       SQLITE_STATIC);
    if (rc != SQLITE_OK) db_->fail("Cannot bind a value");
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        reset();
        return false;
    }
    // The error details are read before reset() makes further SQLite calls on the connection,
    // which could replace them.
    std::string message = sqlite3_errmsg(db_->get());
    const int code = sqlite3_extended_errcode(db_->get());
    const int err = sqlite3_system_errno(db_->get());
    reset();
    throw StoreError(StoreError::Reason::sqlite, std::string(sqlite3_sql(stmt_)) + ": " + message, code, err);
}

void Statement::run() {
    while (step()) {
    }
}

// Also drops the bindings, so every run must bind its values again, and no pointer to a caller's
// bytes stays behind. A caller that stops before step() returns false must call this itself.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::column_type(int col) const { return sqlite3_column_type(stmt_, col); }

std::int64_t Statement::column_int(int col) const { return sqlite3_column_int64(stmt_, col); }

std::string Statement::column_bytes(int col) const {
    // The blob is fetched before its length, the order SQLite advises, as a conversion could
    // change the length. Both NULL and an empty blob give a null pointer and become an empty
    // string; column_type tells them apart.
    const void* p = sqlite3_column_blob(stmt_, col);
    const int n = sqlite3_column_bytes(stmt_, col);
    return p == nullptr ? std::string() : std::string(static_cast<const char*>(p), static_cast<std::size_t>(n));
}

}  // namespace platform
