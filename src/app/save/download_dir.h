#pragma once

#include <filesystem>
#include <functional>

namespace app {

// Where the settings panel writes an exported save: the user's download folder as the desktop
// names it (XDG_DOWNLOAD_DIR, from the environment or from user-dirs.dirs), else ~/Downloads when
// it exists, else the save's own folder. `env` reads a variable (getenv in the game).
std::filesystem::path download_dir(const std::filesystem::path& data_dir,
                                   const std::function<const char*(const char*)>& env);

}  // namespace app
