#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// A folder on a disk that a test can fill up. Two ways, so that the tests run for any user:
// - tmpfs (root only): a small tmpfs mounted on a fresh folder; filled by a filler file, as
//   another program would fill a real disk;
// - file_cap: a folder on the real disk and a cap on the size of every file this process writes
//   (RLIMIT_FSIZE, which binds root too), so that the store's writes fail as on a full disk.
class SmallDisk {
public:
    enum class Kind { tmpfs, file_cap };

    // tmpfs first when it can be mounted (root, and a system that lets it mount).
    static std::vector<Kind> kinds() {
        if (::geteuid() == 0 && can_mount()) return {Kind::tmpfs, Kind::file_cap};
        return {Kind::file_cap};
    }
    static bool can_mount() {
        static const bool can = [] {
            try {
                SmallDisk probe(Kind::tmpfs, 1u << 20);
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        }();
        return can;
    }
    static const char* name(Kind k) { return k == Kind::tmpfs ? "tmpfs" : "file_cap"; }

    explicit SmallDisk(Kind kind, std::size_t bytes = 8u << 20) : kind_(kind) {
        std::string pattern = (std::filesystem::temp_directory_path() / "empire-disk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        if (kind_ == Kind::tmpfs) {
            const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
            if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
                const std::string why = std::strerror(errno);
                ::rmdir(path_.c_str());
                throw std::runtime_error("cannot mount a tmpfs on " + path_.string() + ": " + why);
            }
        }
        ::getrlimit(RLIMIT_FSIZE, &old_limit_);
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    ~SmallDisk() {
        free();
        ::signal(SIGXFSZ, old_handler_);
        if (kind_ == Kind::tmpfs) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;

    const std::filesystem::path& path() const { return path_; }
    Kind kind() const { return kind_; }

    // Leaves `bytes` of room: on the tmpfs in all, with the cap in each file beyond the largest.
    void leave_free(std::size_t bytes) {
        free();
        if (kind_ == Kind::tmpfs) {
            const std::size_t room = available();
            if (room > bytes) write_filler(room - bytes);
        } else {
            cap(largest_file() + bytes);
        }
    }
    // No room at all. With the cap no write past the start of any file works, not even one over
    // bytes already there: stricter than a full disk, which lets those through.
    void fill() {
        if (kind_ == Kind::tmpfs) {
            leave_free(0);
        } else {
            cap(0);
        }
    }
    // All the room back.
    void free() {
        if (kind_ == Kind::tmpfs) {
            std::error_code ignored;
            std::filesystem::remove(filler(), ignored);
        } else {
            ::setrlimit(RLIMIT_FSIZE, &old_limit_);
        }
    }

    // No writes at all into the folder from now on (also for root, on the tmpfs).
    void make_read_only() {
        if (kind_ == Kind::tmpfs) {
            if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
                throw std::runtime_error(std::string("cannot remount read-only: ") + std::strerror(errno));
            }
            return;
        }
        if (::geteuid() == 0) throw std::runtime_error("root writes into any folder: use the tmpfs");
        for (const auto& e : std::filesystem::recursive_directory_iterator(path_)) {
            if (e.is_directory()) ::chmod(e.path().c_str(), 0555);
        }
        ::chmod(path_.c_str(), 0555);
    }

private:
    std::filesystem::path filler() const { return path_ / "filler"; }

    std::size_t available() const { return std::filesystem::space(path_).available; }

    void write_filler(std::size_t bytes) {
        std::ofstream out(filler(), std::ios::binary | std::ios::app);
        const std::string block(64 * 1024, 'x');
        for (std::size_t done = 0; done < bytes && out;) {
            const std::size_t n = std::min(block.size(), bytes - done);
            out.write(block.data(), static_cast<std::streamsize>(n));
            done += n;
        }
        out.close();
        // tmpfs counts whole pages: top up until it really is as full as asked.
        while (available() > bytes && write_more(filler(), 4096)) {
        }
        if (bytes == 0) {
            while (write_more(filler(), 1)) {
            }
        }
    }
    static bool write_more(const std::filesystem::path& p, std::size_t n) {
        std::ofstream out(p, std::ios::binary | std::ios::app);
        out << std::string(n, 'x');
        out.close();
        return static_cast<bool>(out);
    }

    std::size_t largest_file() const {
        std::size_t n = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(path_)) {
            if (e.is_regular_file()) n = std::max<std::size_t>(n, e.file_size());
        }
        return n;
    }
    void cap(std::size_t bytes) {
        rlimit c = old_limit_;
        c.rlim_cur = std::min<rlim_t>(bytes, old_limit_.rlim_max);
        ::setrlimit(RLIMIT_FSIZE, &c);
    }

    Kind kind_;
    std::filesystem::path path_;
    rlimit old_limit_{};
    void (*old_handler_)(int) = nullptr;
};

}  // namespace testing_support
