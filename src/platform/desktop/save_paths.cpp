/*
 * Chooses the save folder, creates it, and resolves a save that is a link. Choosing only looks at
 * the request and the environment; ensure_data_dir() alone touches the disk to make folders.
 */
#include "platform/desktop/save_paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/store_error.h"

namespace platform {

namespace fs = std::filesystem;

fs::path default_data_dir(const char* xdg_data_home, const char* home) {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdg_data_home != nullptr && xdg_data_home[0] == '/') return fs::path(xdg_data_home) / "empire";
    // An empty HOME counts as unset; otherwise the path would be relative to the working
    // directory.
    if (home != nullptr && home[0] != '\0') return fs::path(home) / ".local" / "share" / "empire";
    return {};
}

fs::path resolve_data_dir(const fs::path& requested) {
    if (!requested.empty()) return requested;
    fs::path dir = default_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (dir.empty()) {
        throw StoreError(StoreError::Reason::cannot_write,
                         "Cannot find a folder for the save: neither XDG_DATA_HOME nor HOME is set");
    }
    return dir;
}

fs::path where_save_is(const fs::path& save) {
    std::error_code ec;
    if (!fs::is_symlink(save, ec)) return save;
    // canonical() needs an existing target, so a dangling link sets `ec` and the link's own path
    // is returned.
    fs::path real = fs::canonical(save, ec);
    return ec ? save : real;
}

void ensure_data_dir(const fs::path& dir) {
    fs::path partial;
    for (const fs::path& part : dir) {
        partial /= part;
        // For /a/b this tries /, /a, then /a/b. EEXIST also comes back for a plain file, hence the
        // stat() below.
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        // Saved before building the message, which may change errno.
        const int err = errno;
        throw StoreError(StoreError::Reason::cannot_write,
                         "Cannot create the save folder " + dir.string() + ": " + std::strerror(err), 0, err);
    }
    struct stat st {};
    // stat() follows links, so a link to a folder is accepted.
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw StoreError(StoreError::Reason::cannot_write,
                         "Cannot use " + dir.string() + " as the save folder: it is not a folder");
    }
}

}  // namespace platform
