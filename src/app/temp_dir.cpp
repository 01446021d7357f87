/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "app/temp_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the final name over the six X's, so it needs a writable, null-terminated
    // copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // mkdtemp makes the folder with mode 0700 under a name nobody else can take.
    if (::mkdtemp(buf.data()) == nullptr) {
        throw std::runtime_error("Cannot make a temporary folder in " + base.string() + ": " + std::strerror(errno));
    }
    path_ = buf.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With an error_code a filesystem error does not throw out of the destructor; a failed removal
    // goes unreported.
    fs::remove_all(path_, ignored);
}

}  // namespace app
