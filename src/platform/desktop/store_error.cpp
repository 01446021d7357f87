#include "platform/desktop/store_error.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform {

bool StoreError::out_of_space() const {
    if ((sqlite_code_ & 0xff) == SQLITE_FULL) return true;
    // SQLite reports some of these as plain I/O errors (a failed mapping of the index, a write
    // that hit the file size cap).
    return system_errno_ == ENOSPC || system_errno_ == EDQUOT || system_errno_ == EFBIG;
}

bool StoreError::write_failed() const {
    return out_of_space() || sqlite_code_ == SQLITE_IOERR_WRITE || sqlite_code_ == SQLITE_IOERR_SHMSIZE ||
           sqlite_code_ == SQLITE_IOERR_TRUNCATE;
}

}  // namespace platform
