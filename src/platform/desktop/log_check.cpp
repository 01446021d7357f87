#include "platform/desktop/log_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/desktop/durable_files.h"
#include "platform/desktop/store_error.h"

namespace platform {

namespace {

constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit says the checksums' byte order
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

std::uint32_t little_endian(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
}

std::uint32_t native(std::string_view bytes, std::size_t at) {
    return std::endian::native == std::endian::big ? big_endian(bytes, at) : little_endian(bytes, at);
}

struct Checksum {
    std::uint32_t s0 = 0, s1 = 0;
    bool operator==(const Checksum&) const = default;
};

// SQLite's running checksum over `bytes` (a multiple of 8 bytes long).
Checksum add(Checksum c, std::string_view bytes, bool big) {
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        const std::uint32_t x0 = big ? big_endian(bytes, i) : little_endian(bytes, i);
        const std::uint32_t x1 = big ? big_endian(bytes, i + 4) : little_endian(bytes, i + 4);
        c.s0 += x0 + c.s1;
        c.s1 += x1 + c.s0;
    }
    return c;
}

bool valid_page_size(std::uint32_t n) { return n >= 512 && n <= 65536 && (n & (n - 1)) == 0; }

LogCheck unreadable(std::string_view log, std::uint32_t page_size, const char* why) {
    LogCheck r;
    r.damaged = true;
    r.why = why;
    const std::size_t frame = kFrameHeaderBytes + (valid_page_size(page_size) ? page_size : 4096);
    r.frames =
        log.size() > kLogHeaderBytes ? static_cast<std::int64_t>((log.size() - kLogHeaderBytes) / frame) : 0;
    r.dropped = r.frames;
    return r;
}

std::string read_all(int fd, const std::filesystem::path& file) {
    std::string out;
    std::array<char, 64 * 1024> buf{};
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            throw StoreError(StoreError::Reason::cannot_write,
                             "Cannot read the save's log " + file.string() + ": " + std::strerror(err), 0, err);
        }
        if (n == 0) return out;
        out.append(buf.data(), static_cast<std::size_t>(n));
    }
}

// The save's page size from its header, or 0 when it cannot be read.
std::uint32_t page_size_of(const std::filesystem::path& save) {
    const int fd = ::open(save.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return 0;
    unsigned char b[2] = {};
    const bool ok = ::pread(fd, b, 2, 16) == 2;
    ::close(fd);
    if (!ok) return 0;
    const std::uint32_t n = static_cast<std::uint32_t>(b[0]) << 8 | b[1];
    return n == 1 ? 65536 : n;
}

// The frames that `last` names and the log no longer holds, `replayed` being those of its run that
// SQLite replays.
LogCheck cut_short(LogCheck r, const LastCommit* last, std::string_view salt, std::int64_t replayed) {
    if (last == nullptr || last->frames <= last->folded) return r;
    if (salt != last->salt) replayed = 0;  // none of the frames it names are in this log
    if (replayed >= last->frames) return r;
    if (!r.damaged) {
        r.damaged = true;
        r.why = "it ends before the last frame the game committed";
    }
    r.frames = std::max(r.frames, last->frames);
    r.dropped = std::max(r.dropped, last->frames - replayed);
    return r;
}

}  // namespace

LogCheck check_log(std::string_view log, std::uint32_t page_size, const LastCommit* last) {
    if (log.empty()) return cut_short({}, last, {}, 0);
    if (log.size() < kLogHeaderBytes) return cut_short(unreadable(log, page_size, "it is too short to be a log"), last, {}, 0);
    const std::uint32_t magic = big_endian(log, 0);
    if ((magic & ~1u) != kMagic || big_endian(log, 4) != kVersion) {
        return cut_short(unreadable(log, page_size, "it does not start as a log"), last, {}, 0);
    }
    const bool big = (magic & 1u) != 0;
    const std::uint32_t log_page = big_endian(log, 8);
    const Checksum header{big_endian(log, 24), big_endian(log, 28)};
    if (!valid_page_size(log_page) || add({}, log.substr(0, 24), big) != header) {
        return cut_short(unreadable(log, page_size, "its header fails its checksum"), last, {}, 0);
    }
    const std::uint32_t salt0 = big_endian(log, 16), salt1 = big_endian(log, 20);

    LogCheck r;
    const std::size_t frame_bytes = kFrameHeaderBytes + log_page;
    Checksum before = header;          // the checksum stored in the frame before (first: the header's)
    bool in_prefix = true;             // every frame so far is one SQLite replays or reads past
    std::int64_t replayed = 0;         // frames up to the last commit of the valid prefix
    bool lost_commit = false;
    for (std::size_t at = kLogHeaderBytes; at + frame_bytes <= log.size(); at += frame_bytes) {
        const std::string_view frame = log.substr(at, frame_bytes);
        // Frames of an earlier run of the log (before it was restarted) carry other salts and are
        // leftovers, not part of the log.
        const bool ours = big_endian(frame, 8) == salt0 && big_endian(frame, 12) == salt1;
        const bool commit = big_endian(frame, 4) != 0;
        const Checksum stored{big_endian(frame, 16), big_endian(frame, 20)};
        // Written whole, right after the frame before it.
        const bool whole = big_endian(frame, 0) != 0 &&
                           add(add(before, frame.substr(0, 8), big), frame.substr(kFrameHeaderBytes), big) == stored;
        before = stored;
        if (in_prefix && ours && whole) {
            ++r.frames;
            if (commit) replayed = r.frames;
            continue;
        }
        in_prefix = false;
        if (!ours) continue;
        ++r.frames;
        // A commit frame written whole finished its transaction, which SQLite now drops. One that
        // is not is a commit the game died writing (SQLite writes a frame's header before its
        // page, over the zeros of the room ahead or a leftover frame), or what is left of one.
        lost_commit = lost_commit || (commit && whole);
    }
    r.dropped = r.frames - replayed;
    // Frames after the last commit and no commit beyond them are a transaction that never
    // finished: dropping them is what a crash means, not damage.
    if (lost_commit) {
        r.damaged = true;
        r.why = "a frame fails its checksum";
    }
    return cut_short(r, last, log.substr(16, 8), replayed);
}

namespace {

// The index's layout: two copies of its header (48 bytes each, in the machine's byte order; whole
// when they are the same and the checksum of the first 40 bytes holds), then the count of frames
// folded into the save.
constexpr std::size_t kIndexHeaderBytes = 48;
constexpr std::size_t kIndexBytes = 2 * kIndexHeaderBytes + 4;

bool written_since_start(const struct stat& st) {
    timespec now{}, up{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || ::clock_gettime(CLOCK_BOOTTIME, &up) != 0) return false;
    const double started = static_cast<double>(now.tv_sec - up.tv_sec) + static_cast<double>(now.tv_nsec - up.tv_nsec) * 1e-9;
    return static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) * 1e-9 > started;
}

}  // namespace

std::optional<LastCommit> read_last_commit(const std::filesystem::path& save) {
    const std::filesystem::path index = with_suffix(save, "-shm");
    const int fd = ::open(index.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::array<char, kIndexBytes> buf{};
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && written_since_start(st) &&
                      ::pread(fd, buf.data(), buf.size(), 0) == static_cast<ssize_t>(buf.size());
    ::close(fd);
    if (!read) return std::nullopt;
    const std::string_view b(buf.data(), buf.size());
    const std::string_view header = b.substr(0, kIndexHeaderBytes);
    const bool big = std::endian::native == std::endian::big;
    const Checksum sum = add({}, header.substr(0, 40), big);
    if (header != b.substr(kIndexHeaderBytes, kIndexHeaderBytes) || native(b, 0) != kVersion || b[12] != 1 ||
        sum != Checksum{native(b, 40), native(b, 44)}) {
        return std::nullopt;
    }
    LastCommit last;
    last.salt = std::string(b.substr(32, 8));  // as the log's header has them
    last.frames = native(b, 16);
    last.folded = std::min<std::int64_t>(native(b, 2 * kIndexHeaderBytes), last.frames);
    return last;
}

LogCheck check_log_file(const std::filesystem::path& save) {
    const std::filesystem::path log = with_suffix(save, "-wal");
    const int fd = ::open(log.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            const std::optional<LastCommit> last = read_last_commit(save);
            return check_log({}, 0, last ? &*last : nullptr);
        }
        const int err = errno;
        throw StoreError(StoreError::Reason::cannot_write,
                         "Cannot read the save's log " + log.string() + ": " + std::strerror(err), 0, err);
    }
    struct stat st {};
    std::string bytes;
    try {
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes = read_all(fd, log);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    const std::optional<LastCommit> last = read_last_commit(save);
    return check_log(bytes, page_size_of(save), last ? &*last : nullptr);
}

}  // namespace platform
