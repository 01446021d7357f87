/*
 * Opens and copies files only when they are regular ones, so that a pipe, device or folder at the
 * path gives a clear StoreError instead of a hang or an odd failure. open_regular looks at the
 * path before the open and at the descriptor after it, because the path can change in between.
 * copy_regular reads its source through it.
 */
#include "platform/desktop/regular_file.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/desktop/durable_files.h"
#include "platform/desktop/store_error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// refusal is joined on without a space, so it has to bring its own separator.
[[noreturn]] void not_a_file_error(const fs::path& file, const std::string& what, const std::string& kind,
                                   const std::string& refusal) {
    throw StoreError(StoreError::Reason::cannot_write, what + " " + file.string() + " is not a file (" + kind + ")" + refusal);
}

[[noreturn]] void system_error(const fs::path& file, const std::string& what, int err) {
    throw StoreError(StoreError::Reason::cannot_write, "Cannot open " + what + " " + file.string() + ": " + std::strerror(err),
                     0, err);
}

// `what` as it goes inside a sentence: "The lock file" -> "the lock file".
std::string lowered(std::string what) {
    if (!what.empty() && what[0] >= 'A' && what[0] <= 'Z') what[0] = static_cast<char>(what[0] - 'A' + 'a');
    return what;
}

}  // namespace

// Returns -1 only when the file is missing and flags lack O_CREAT; other failures throw. The
// caller owns the descriptor.
int open_regular(const fs::path& file, int flags, const std::string& what, const std::string& refusal) {
    if (path_exists(file)) {
        if (const std::string kind = not_a_file(file); !kind.empty()) not_a_file_error(file, what, kind, refusal);
    }
    // O_NONBLOCK keeps the open from waiting on a named pipe that has no writer, and is cleared
    // again before the descriptor is returned. O_CREAT is held back so that creating happens only
    // together with O_EXCL below.
    const int base = (flags & ~O_CREAT) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    int fd = -1;
    for (int tries = 0; tries < 2 && fd < 0; ++tries) {
        fd = ::open(file.c_str(), base);
        if (fd >= 0 || errno != ENOENT) break;
        if ((flags & O_CREAT) == 0) return -1;
        // O_EXCL fails on a link, even one that leads nowhere; a file made meanwhile by another
        // opener is taken on the next round.
        fd = ::open(file.c_str(), base | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int err = errno;
        // Looks again, since something other than a file may have appeared after the first look;
        // its kind explains more than the bare errno.
        if (path_exists(file)) {
            if (const std::string kind = not_a_file(file); !kind.empty()) not_a_file_error(file, what, kind, refusal);
        }
        system_error(file, lowered(what), err);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        // Put there between the look and the open.
        if (S_ISREG(st.st_mode)) system_error(file, lowered(what), err);
        // The path may have changed once more since the open, leaving no kind to name, hence the
        // general wording.
        const std::string kind = path_exists(file) ? not_a_file(file) : std::string();
        not_a_file_error(file, what, kind.empty() ? "not a regular file" : kind, refusal);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void copy_regular(const fs::path& from, const fs::path& to, const std::string& what) {
    const int in = open_regular(from, O_RDONLY, what);
    // -1 can only mean a missing file here, so ENOENT is the right reason.
    if (in < 0) system_error(from, lowered(what), ENOENT);
    // O_EXCL makes an existing file or link at the destination an error instead of overwriting it.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    int err = out < 0 ? errno : 0;
    while (err == 0) {
        // With a null offset sendfile advances the position of in, so each round continues where
        // the last one stopped; 0 means the end of the source.
        const ssize_t n = ::sendfile(out, in, nullptr, 1 << 30);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
    }
    ::close(in);
    if (out >= 0) ::close(out);
    if (err != 0) {
        throw StoreError(StoreError::Reason::cannot_write, "Cannot copy " + lowered(what) + " " + from.string() + " to " +
                                                               to.string() + ": " + std::strerror(err), 0, err);
    }
}

}  // namespace platform
