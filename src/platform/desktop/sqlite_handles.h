#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_file;
struct sqlite3_stmt;

namespace platform {

// Owners of SQLite handles. A failure throws StoreError (sqlite) with SQLite's own message.

// Throws StoreError (cannot_write) with a clear message when `file`, made absolute, is longer
// than SQLite can open (with room for its companion files).
void check_path_length(const std::filesystem::path& file);

class Database {
public:
    // flags: SQLITE_OPEN_* values. The name is made absolute and never read as a URI.
    static Database open(const std::filesystem::path& file, int flags);

    Database() = default;
    Database(Database&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    ~Database() { close(); }

    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }

    // Fixed SQL written in this program only; values always go through Statement binds.
    void exec(const char* sql);
    // The first column of the first row of a fixed query, as text ("" when no row).
    std::string query_text(const char* sql);
    std::int64_t query_int(const char* sql);

    // fsyncs the write-ahead log through SQLite's own handle: every commit in it is then
    // durable, as a synchronous=FULL commit would have made it. Falls back to a checkpoint when
    // the log is not open.
    void sync_log();
    // Writes zeros after the end of the log's file until it is at least `size` bytes long,
    // through SQLite's own handle (a second one would break its POSIX locks); SQLite takes them
    // for no frames. Returns the file's size then, or -1 when the log is not open or the zeros did
    // not all go in (a full disk), and the file was cut back to the size it had.
    std::int64_t pad_log_file(std::int64_t size);
    // Cuts the log's file back to `size` bytes when it is longer, through SQLite's own handle: the
    // room written ahead of the log past its last frame goes back to the disk. False when the log
    // is not open or the cut failed.
    bool trim_log_file(std::int64_t size);
    // Folds the write-ahead log into the database file (fsyncing both) so it starts again small.
    // False when a reader kept some of it from being folded.
    bool checkpoint();
    // As checkpoint(), and cuts the log file to nothing, giving its space back to the disk.
    void truncate_log();

    // Whether closing folds the write-ahead log into the file and removes it (SQLite's default).
    // Off, a close leaves the files as a crash would.
    void fold_log_on_close(bool fold);
    void close();

    [[noreturn]] void fail(const std::string& what) const;

private:
    explicit Database(sqlite3* db) : db_(db) {}
    // SQLite's handle of the write-ahead log, or null when the log is not open.
    sqlite3_file* log_file() const;
    sqlite3* db_ = nullptr;
};

// Writes a consistent copy of `from` to the new file `to` (SQLite's online backup), as a
// self-contained file with no write-ahead log of its own.
void copy_database(const Database& from, const std::filesystem::path& to);

class Statement {
public:
    Statement() = default;
    Statement(const Database& db, const char* sql);
    Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    ~Statement();

    // Binds count from 1, as in SQLite.
    void bind_int(int index, std::int64_t v);
    // The bytes must stay alive until the statement has run (they are not copied).
    void bind_bytes(int index, std::string_view bytes);

    // True while a row is there; false when done. Resets itself when done or on failure, so the
    // statement is ready to run again.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    int column_type(int col) const;
    std::int64_t column_int(int col) const;
    std::string column_bytes(int col) const;

private:
    const Database* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace platform
