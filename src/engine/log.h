#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { info, warning, error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The game's log. Every entry is kept (tests and the script runner read them back) and also
// handed to an optional sink, which the app uses to print.
class Log {
public:
    void info(std::string_view text) { write(LogLevel::info, text); }
    void warning(std::string_view text) { write(LogLevel::warning, text); }
    void error(std::string_view text) { write(LogLevel::error, text); }
    void write(LogLevel level, std::string_view text);

    // Logged as write() does, and kept for the player too: the on-screen notice takes what is
    // kept and shows it. A repair of the save or a failure to keep progress goes through here,
    // so that none of them reaches only the log.
    void tell_player(LogLevel level, std::string_view text);
    // What was told to the player and not yet shown, oldest first; taking it empties the list.
    std::vector<std::string> take_player_notes();
    bool has_player_notes() const { return !player_notes_.empty(); }

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { entries_.clear(); }

    void set_sink(std::function<void(const LogEntry&)> sink) { sink_ = std::move(sink); }

private:
    std::vector<LogEntry> entries_;
    std::vector<std::string> player_notes_;
    std::function<void(const LogEntry&)> sink_;
};

const char* to_string(LogLevel level);

}  // namespace engine
