#include "app/save/save_transfer.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/log.h"
#include "platform/desktop/durable_files.h"
#include "platform/desktop/save_lock.h"
#include "platform/desktop/save_builder.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/save_reader.h"
#include "platform/desktop/sqlite_handles.h"
#include "platform/desktop/store_error.h"
#include "save/save_json.h"

namespace app {

namespace fs = std::filesystem;

namespace {

void write_file_durably(const fs::path& file, const std::string& content) {
    fs::path tmp = file;
    tmp += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw SaveFileError("Cannot write " + file.string() + ": " + std::strerror(errno));
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(tmp, ignored);
            throw SaveFileError("Cannot write " + file.string() + ": " + std::strerror(errno));
        }
    }
    try {
        platform::fsync_file(tmp);
        platform::rename_durably(tmp, file);
    } catch (const platform::StoreError& e) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        throw SaveFileError(e.what());
    }
}

// Writes the entries as a complete, checked and durable save in `dir` (a new folder). Returns the
// save file.
fs::path write_new_save(const fs::path& dir, const std::vector<engine::StoreEntry>& entries) {
    const fs::path file = platform::SavePaths(dir).save_file();
    try {
        platform::ensure_data_dir(dir);
        platform::build_save(file, entries);
    } catch (const platform::StoreError& e) {
        throw platform::StoreError(e.reason(), std::string(e.what()) + "; nothing was changed", e.sqlite_code(),
                                   e.system_errno());
    }
    return file;
}

// Keeps a copy of the current save (with its write-ahead log, if any) under a new name. A copy
// that cannot be written whole (a full disk) is removed again, and nothing was changed.
fs::path keep_previous(const platform::SavePaths& paths) {
    const fs::path save = paths.save_file();
    const std::string suffix = platform::aside_suffix("before-import");
    // What is not a file holds no game: it is moved aside as it is, never opened (a named pipe
    // would hold the import up for good).
    if (!platform::not_a_file(save).empty()) return platform::move_aside(save, suffix);
    // A save that is a link has its log beside the file it leads to.
    const fs::path real = platform::where_save_is(save);
    // Fold the log into the file first where SQLite can, so the copy is one file and the old
    // log cannot be replayed onto the new save. A damaged save is copied as it is.
    try {
        platform::Database db = platform::Database::open(real, SQLITE_OPEN_READWRITE);
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const platform::StoreError&) {
    }
    const fs::path previous = platform::free_name(platform::with_suffix(save, suffix));
    std::vector<fs::path> written;
    try {
        written.push_back(previous);
        platform::copy_file_durably(real, previous);
        for (const char* part : {"-wal", "-journal"}) {
            const fs::path from = platform::with_suffix(real, part);
            if (!platform::path_exists(from)) continue;
            written.push_back(platform::with_suffix(previous, part));
            platform::copy_file_durably(from, written.back());
        }
        platform::fsync_dir(paths.dir());
    } catch (const platform::StoreError& e) {
        std::error_code ignored;
        for (const fs::path& p : written) fs::remove(p, ignored);
        throw platform::StoreError(e.reason(), "Cannot keep the previous save: " + std::string(e.what()) + "; nothing was changed",
                                   e.sqlite_code(), e.system_errno());
    }
    return previous;
}

}  // namespace

bool save_exists(const fs::path& data_dir) {
    const platform::SavePaths paths(data_dir);
    return platform::path_exists(paths.save_file()) || platform::path_exists(paths.backup_file());
}

std::string read_save_file(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) throw SaveFileError("Cannot read " + file.string() + ": " + ec.message());
    if (const std::string problem = save::size_problem(size); !problem.empty()) {
        throw SaveFileError("Cannot import " + file.string() + ": " + problem);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SaveFileError("Cannot read " + file.string() + ": " + std::strerror(errno));
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.gcount() != static_cast<std::streamsize>(text.size())) {
        throw SaveFileError("Cannot read " + file.string() + ": it changed while being read");
    }
    return text;
}

std::size_t export_save(const fs::path& data_dir, const fs::path& file, engine::Log& log) {
    if (!save_exists(data_dir)) throw SaveFileError("There is no save in " + data_dir.string() + " to export");
    const std::vector<engine::StoreEntry> entries = platform::read_save(data_dir, log);
    write_save_file(file, entries);
    return entries.size();
}

void write_save_file(const fs::path& file, const std::vector<engine::StoreEntry>& entries) {
    std::string why;
    const std::optional<std::string> text = save::save_file_json(entries, &why);
    if (!text) throw SaveFileError("Cannot export to " + file.string() + ": " + why + "; nothing was written");
    write_file_durably(file, *text);
}

ImportResult import_save(const fs::path& data_dir, const fs::path& file) {
    // The whole file is read and checked before the save is touched.
    const std::string text = read_save_file(file);
    std::string why;
    std::optional<std::vector<engine::StoreEntry>> read = save::save_from_json(text, &why);
    if (!read) throw SaveFileError("Cannot import " + file.string() + ": " + why);
    return replace_save(data_dir, *read);
}

ImportResult replace_save(const fs::path& data_dir, const std::vector<engine::StoreEntry>& entries) {
    const platform::SavePaths paths(data_dir);
    platform::ensure_data_dir(paths.dir());
    // Held to the end: no game may open the save while it is being replaced.
    platform::SaveLock lock = platform::SaveLock::acquire(paths.lock_file(), paths.save_file());

    // Beside the save, so that the final rename stays on one file system.
    const fs::path staging = paths.dir() / "import.tmp";
    std::error_code ec;
    fs::remove_all(staging, ec);
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    } cleanup{staging};
    const fs::path fresh = write_new_save(staging, entries);

    ImportResult result;
    result.keys = entries.size();
    if (platform::path_exists(paths.save_file())) result.previous = keep_previous(paths);
    // An old log or index must never be applied to the new file.
    for (const char* part : {"-wal", "-shm", "-journal"}) {
        fs::remove(platform::with_suffix(paths.save_file(), part), ec);
    }
    platform::rename_durably(fresh, paths.save_file());
    return result;
}

}  // namespace app
