#pragma once

#include <filesystem>
#include <string>

namespace platform {

// File steps that survive a power loss: data and directory entries are fsynced before the
// caller goes on. Each throws StoreError (cannot_write) with the reason on failure.

// True when anything (even a dangling link) is at `p`.
bool path_exists(const std::filesystem::path& p);
// Empty when `p` is a regular file or a link to one; else what is there instead ("a folder",
// "a link that points nowhere", "a named pipe", "a device", ...). Call only when path_exists(p).
std::string not_a_file(const std::filesystem::path& p);
// `p` with `suffix` appended to its last part: "save.db" + "-wal" is "save.db-wal".
std::filesystem::path with_suffix(const std::filesystem::path& p, const std::string& suffix);

void fsync_file(const std::filesystem::path& file);
void fsync_dir(const std::filesystem::path& dir);

// Copies `from` to `to` (replacing it) with its data on disk.
void copy_file_durably(const std::filesystem::path& from, const std::filesystem::path& to);

// `base`, or `base` with "-2", "-3", ... appended: the first name where nothing is.
std::filesystem::path free_name(const std::filesystem::path& base);

// Renames `from` over `to` and makes the rename itself durable.
void rename_durably(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves a database file and its "-wal", "-shm" and "-journal" companions out of the way, keeping
// them as a set under `<file><suffix>` (or `<file><suffix>-2`, ... when that is taken). Never deletes
// anything. Returns the new name of the main file.
std::filesystem::path move_aside(const std::filesystem::path& file, const std::string& suffix);

// ".<why>-20260131T235959Z": names a file that was set aside, with the current UTC time.
std::string aside_suffix(const char* why);

}  // namespace platform
