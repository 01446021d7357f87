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

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { entries_.clear(); }

    void set_sink(std::function<void(const LogEntry&)> sink) { sink_ = std::move(sink); }

private:
    std::vector<LogEntry> entries_;
    std::function<void(const LogEntry&)> sink_;
};

const char* to_string(LogLevel level);

}  // namespace engine
