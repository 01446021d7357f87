#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace app {

// Where the settings panel writes an exported save: the user's download folder as the desktop
// names it (XDG_DOWNLOAD_DIR, from the environment or from user-dirs.dirs), else ~/Downloads when
// it exists, else the save's own folder. `env` reads a variable (getenv in the game).
std::filesystem::path download_dir(const std::filesystem::path& data_dir,
                                   const std::function<const char*(const char*)>& env);

// "empire-save-20270115T080000Z.json" for a UTC time in seconds since 1970.
std::string export_file_name(long long unix_seconds);

}  // namespace app
