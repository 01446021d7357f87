#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Opens `file` (open(2) `flags`: O_RDONLY or O_RDWR, with O_CREAT to make a missing one) so that
// it never waits: what is there is looked at first and only a regular file (or a link to one) is
// opened, non-blocking, and checked again by its descriptor, so that a named pipe put in a file's
// place cannot hold the game up and a device is never opened. O_CREAT makes a new file only
// where nothing is: never through a link. Returns the descriptor (close-on-exec, blocking again),
// or -1 when nothing is there and O_CREAT was not asked for. Throws StoreError (cannot_write):
// "<what> <file> is not a file (a named pipe)<refusal>", or what the system said.
int open_regular(const std::filesystem::path& file, int flags, const std::string& what,
                 const std::string& refusal = {});

// Copies the regular file `from` to the new file `to`, opening `from` as open_regular() does. For
// scratch copies: nothing is synced.
void copy_regular(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& what);

}  // namespace platform
