/*
 * Makes copies, renames and moves reach the disk before the call returns. Fd holds each descriptor
 * for one step, and a failed step leaves through fail as a StoreError. Copying syncs the file's
 * data, while renaming syncs the folder that holds the names, so replacing a file durably takes a
 * copy to a temporary name first and a rename after. The name helpers look for what is already
 * there without following links.
 */
#include "platform/desktop/durable_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/desktop/store_error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what, const fs::path& path, int err) {
    throw StoreError(StoreError::Reason::cannot_write,
                     what + " " + path.string() + ": " + std::strerror(err), 0, err);
}

class Fd {
public:
    // When the open fails the constructor throws, so the destructor does not run and close never
    // sees -1.
    Fd(const fs::path& path, int flags, mode_t mode = 0600) : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (fd_ < 0) fail("Cannot open", path, errno);
    }
    ~Fd() { ::close(fd_); }
    // A copy would close the same descriptor twice.
    Fd(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

void sync(const Fd& fd, const fs::path& path) {
    if (::fsync(fd.get()) != 0) fail("Cannot sync", path, errno);
}

}  // namespace

bool path_exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

std::string not_a_file(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return std::string("something that cannot be looked at: ") + std::strerror(errno);
    const bool link = S_ISLNK(st.st_mode);
    // From here st describes the link's target, so the tests below name what the link leads to.
    if (link && ::stat(p.c_str(), &st) != 0) return "a link that points nowhere";
    std::string what;
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) {
        what = "a folder";
    } else if (S_ISFIFO(st.st_mode)) {
        what = "a named pipe";
    } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        what = "a device";
    } else if (S_ISSOCK(st.st_mode)) {
        what = "a socket";
    } else {
        what = "not a regular file";
    }
    return link ? "a link to " + what : what;
}

fs::path free_name(const fs::path& base) {
    fs::path name = base;
    // With "a" and "a-2" taken, the loop stops at "a-3"; the number is always added to base, never
    // to the last try.
    for (int n = 2; path_exists(name); ++n) name = with_suffix(base, "-" + std::to_string(n));
    return name;
}

fs::path with_suffix(const fs::path& p, const std::string& suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

void fsync_file(const fs::path& file) { sync(Fd(file, O_RDONLY), file); }

void fsync_dir(const fs::path& dir) { sync(Fd(dir, O_RDONLY | O_DIRECTORY), dir); }

void copy_file_durably(const fs::path& from, const fs::path& to) {
    Fd in(from, O_RDONLY);
    Fd out(to, O_WRONLY | O_CREAT | O_TRUNC);
    std::array<char, 64 * 1024> buf{};
    for (;;) {
        const ssize_t n = ::read(in.get(), buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("Cannot read", from, errno);
        if (n == 0) break;
        // write may take fewer bytes than asked, so done advances until the whole block is out.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.get(), buf.data() + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) fail("Cannot write", to, errno);
            done += w;
        }
    }
    sync(out, to);
}

void rename_durably(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) fail("Cannot rename " + from.string() + " to", to, errno);
    // The new name lives in the folder, so the folder is what needs the sync. A bare file name has
    // an empty parent, which means the current folder.
    fsync_dir(to.parent_path().empty() ? fs::path(".") : to.parent_path());
}

fs::path move_aside(const fs::path& file, const std::string& suffix) {
    static constexpr std::array<const char*, 4> kParts = {"", "-wal", "-shm", "-journal"};
    fs::path target = with_suffix(file, suffix);
    for (int n = 2;; ++n) {
        bool taken = false;
        // One taken companion rules out the whole name: if only "save.db.old-wal" exists, the set
        // for suffix ".old" goes to "save.db.old-2". Otherwise rename would replace that file, or
        // the moved database would end up beside a log that is not its own.
        for (const char* part : kParts) taken = taken || path_exists(with_suffix(target, part));
        if (!taken) break;
        target = with_suffix(file, suffix + "-" + std::to_string(n));
    }
    for (const char* part : kParts) {
        const fs::path from = with_suffix(file, part);
        if (!path_exists(from)) continue;
        const fs::path to = with_suffix(target, part);
        if (::rename(from.c_str(), to.c_str()) != 0) fail("Cannot move " + from.string() + " to", to, errno);
    }
    // The suffixes change only the last part of the path, so one sync of the folder covers the
    // renames above.
    fsync_dir(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    return target;
}

// The time is in whole seconds, so two calls in one second can give the same suffix; move_aside
// then tells them apart by number.
std::string aside_suffix(const char* why) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(".") + why + "-" + buf;
}

}  // namespace platform
