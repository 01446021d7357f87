#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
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

// How far the committed frames of the log went when the game last committed, as SQLite's index of
// the log ("<save>-shm", a documented format) says. SQLite rewrites the index at each commit, after
// the commit's frames are in the log, and nothing cuts it when the log is cut: a log that ends
// before the frames it names has lost committed frames, where a kill mid-write leaves the frames
// it names whole and only some of the next ones.
struct LastCommit {
    std::string salt;         // the 8 bytes that mark the frames of the log's current run
    std::int64_t frames = 0;  // frames up to and with the last commit
    std::int64_t folded = 0;  // of those, the frames already folded into the save
};

// `log` is the whole log file; `page_size` the save's (used when the log's own header is bad).
// With `last`, a log that no longer holds all the frames it names counts as damaged too.
LogCheck check_log(std::string_view log, std::uint32_t page_size, const LastCommit* last = nullptr);

// The index beside `save`, when it is whole and was written since the machine last started. An
// index is never synced to disk: from before a restart (a power loss) it may name frames that
// never reached the disk, and so it tells nothing. Nothing when it is missing or unreadable.
std::optional<LastCommit> read_last_commit(const std::filesystem::path& save);

// Reads the log beside `save` ("<save>-wal") and checks it, with what its index says (see
// read_last_commit); a missing or empty log is sound unless the index names committed frames that
// are not folded into the save yet. Throws StoreError (cannot_write) when the log cannot be read.
LogCheck check_log_file(const std::filesystem::path& save);

}  // namespace platform
