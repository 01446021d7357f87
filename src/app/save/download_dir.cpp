/*
 * Settles on one folder for an exported save by trying candidates in a fixed order and taking the
 * first that is usable. The environment comes first, then the desktop's settings file, then
 * Downloads in the home folder, with the save's own folder as the last resort. Problems on the way
 * never surface as errors; they only move the choice along.
 */
#include "app/save/download_dir.h"

#include <fstream>

namespace app {

namespace fs = std::filesystem;

namespace {

bool is_dir(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// A value of user-dirs.dirs: "$HOME/Downloads" or an absolute path, in double quotes.
fs::path from_user_dirs(const fs::path& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    const std::string name = "XDG_DOWNLOAD_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(name, 0) != 0) continue;
        std::string v = line.substr(name.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            // The five characters of $HOME are swapped for the real home: with /home/ann,
            // "$HOME/Downloads" becomes /home/ann/Downloads.
            v = home + v.substr(5);
        }
        if (v.empty() || v.front() != '/') return {};
        return v;
    }
    return {};
}

}  // namespace

fs::path download_dir(const fs::path& data_dir, const std::function<const char*(const char*)>& env) {
    const auto var = [&env](const char* name) {
        const char* v = env(name);
        return std::string(v != nullptr ? v : "");
    };
    const std::string home = var("HOME");
    fs::path xdg = var("XDG_DOWNLOAD_DIR");
    if (xdg.empty()) {
        const std::string config = var("XDG_CONFIG_HOME");
        const fs::path dirs = !config.empty() ? fs::path(config) / "user-dirs.dirs"
                              : !home.empty() ? fs::path(home) / ".config" / "user-dirs.dirs"
                                              : fs::path();
        if (!dirs.empty()) xdg = from_user_dirs(dirs, home);
    }
    // A download folder set to the home folder itself means the desktop has none.
    std::error_code ec;
    // When the two folders cannot be compared, equivalent gives false and sets ec, so xdg is still
    // taken.
    if (is_dir(xdg) && !(!home.empty() && fs::equivalent(xdg, home, ec))) return xdg;
    if (!home.empty() && is_dir(fs::path(home) / "Downloads")) return fs::path(home) / "Downloads";
    return data_dir;
}

}  // namespace app
