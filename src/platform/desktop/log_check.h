#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The layout of SQLite's write-ahead log (a documented, stable file format): a header, then
// frames of a frame header and one page each.
inline constexpr std::size_t kLogHeaderBytes = 32;
inline constexpr std::size_t kFrameHeaderBytes = 24;

// What SQLite will make of a write-ahead log when it next opens the save. SQLite replays frames
// up to the first one that fails its checksum and drops the rest without a word; this finds out
// beforehand whether committed frames would be dropped that way.
struct LogCheck {
    bool damaged = false;       // committed frames would be dropped, or the log is not a log
    std::int64_t frames = 0;    // frames of the log's current run (all frames when the header is bad)
    std::int64_t dropped = 0;   // of those, the frames SQLite will not replay
    std::string why;            // what is wrong, when damaged
};

// `log` is the whole log file; `page_size` the save's (used when the log's own header is bad).
LogCheck check_log(std::string_view log, std::uint32_t page_size);

// Reads the log beside `save` ("<save>-wal") and checks it; an empty or missing log is sound.
// Throws StoreError (cannot_write) when the log cannot be read.
LogCheck check_log_file(const std::filesystem::path& save);

}  // namespace platform
