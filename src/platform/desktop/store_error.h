#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Why the save could not be opened. The app prints what() and exits; tests look at reason().
class StoreError : public std::runtime_error {
public:
    enum class Reason {
        already_running,  // another game holds the save's lock
        cannot_write,     // the data folder or the save cannot be created or written
        sqlite,           // SQLite refused an operation
    };

    StoreError(Reason reason, const std::string& message, int sqlite_code = 0, int system_errno = 0)
        : std::runtime_error(message), reason_(reason), sqlite_code_(sqlite_code), system_errno_(system_errno) {}

    Reason reason() const { return reason_; }
    // SQLite's extended result code for sqlite errors, else 0.
    int sqlite_code() const { return sqlite_code_; }
    // The errno of the system call that failed underneath, when known, else 0.
    int system_errno() const { return system_errno_; }
    // The disk (or the user's quota, or a cap on file sizes) has no room for the write.
    bool out_of_space() const;
    // A write did not reach the file: out_of_space(), or a failed write or growth of a file that
    // SQLite reports without its cause (a write cut short by a cap on file sizes is one).
    bool write_failed() const;

private:
    Reason reason_;
    int sqlite_code_;
    int system_errno_;
};

}  // namespace platform
