#pragma once

#include <filesystem>

namespace platform {

// One running game per save: an exclusive flock on a file beside the save, held for as long as
// this object lives. The kernel drops it when the process dies, so a crash never leaves a save
// locked.
class SaveLock {
public:
    // Throws StoreError: already_running with "Empire is already running with this save: <save>"
    // when another holder exists, cannot_write when the lock file cannot be made or what is at its
    // name is not a file (a named pipe, a folder, a link that leads nowhere: never waited on).
    static SaveLock acquire(const std::filesystem::path& lock_file,
                            const std::filesystem::path& save_file);

    SaveLock(SaveLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    SaveLock& operator=(SaveLock&&) = delete;
    SaveLock(const SaveLock&) = delete;
    ~SaveLock();

private:
    explicit SaveLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
