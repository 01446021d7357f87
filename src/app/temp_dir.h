#pragma once

#include <filesystem>
#include <string>

namespace app {

// A fresh private folder under the system's temporary folder, removed with everything in it when
// this object goes. Throws std::runtime_error when it cannot be made.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "empire");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace app
