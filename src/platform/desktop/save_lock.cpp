#include "platform/desktop/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/desktop/regular_file.h"
#include "platform/desktop/store_error.h"

namespace platform {

SaveLock SaveLock::acquire(const std::filesystem::path& lock_file,
                           const std::filesystem::path& save_file) {
    // Close-on-exec: a program the game starts must not keep the save locked after the game exits.
    const int fd = open_regular(lock_file, O_RDWR | O_CREAT, "The lock file",
                                "; no game can lock the save with it: remove it, then start again");
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            throw StoreError(StoreError::Reason::already_running,
                             "Empire is already running with this save: " + save_file.string());
        }
        throw StoreError(StoreError::Reason::cannot_write,
                         "Cannot lock " + lock_file.string() + ": " + std::strerror(err));
    }
    return SaveLock(fd);
}

SaveLock::~SaveLock() {
    // The lock file stays: removing it would let a third opener lock a fresh file while a second
    // one still waits on the old.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
