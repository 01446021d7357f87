#pragma once

#include <filesystem>

namespace platform {

// Where the files of one save live. Everything sits in one folder so that a save moves as a whole.
class SavePaths {
public:
    explicit SavePaths(std::filesystem::path data_dir) : dir_(std::move(data_dir)) {}

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path save_file() const { return dir_ / "save.db"; }
    std::filesystem::path lock_file() const { return dir_ / "save.db.lock"; }
    // Written at each clean quit; restored when the save is found damaged.
    std::filesystem::path backup_file() const { return dir_ / "save.db.bak"; }

private:
    std::filesystem::path dir_;
};

// The file SQLite opens for `save`: a symbolic link followed to the file it leads to, as SQLite
// follows it, which keeps the save's log ("-wal") and index ("-shm") beside that file and not
// beside the link. `save` itself when it is no link, or a link that leads nowhere.
std::filesystem::path where_save_is(const std::filesystem::path& save);

// The data folder from the environment's values: $XDG_DATA_HOME/empire when that is an absolute
// path, else $HOME/.local/share/empire. Either value may be null. Returns an empty path when
// neither gives a folder.
std::filesystem::path default_data_dir(const char* xdg_data_home, const char* home);

// The folder the caller asked for, or the default one from the process environment.
// Throws StoreError when no folder can be found.
std::filesystem::path resolve_data_dir(const std::filesystem::path& requested = {});

// Creates the folder and any missing parents with mode 0700 (a save is private). A folder that
// exists is left as it is. Throws StoreError (cannot_write) with the reason when it fails.
void ensure_data_dir(const std::filesystem::path& dir);

}  // namespace platform
