/*
 * Appends each entry to one list, then hands it to the sink if one is set; text for the player
 * goes the same way and also waits in a second list until it is taken.
 */
#include "engine/log.h"

#include <algorithm>

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
    entries_.push_back({level, std::string(text)});
    if (sink_) sink_(entries_.back());
}

void Log::tell_player(LogLevel level, std::string_view text) {
    write(level, text);
    player_notes_.emplace_back(text);
}

std::vector<std::string> Log::take_player_notes() {
    std::vector<std::string> notes;
    // The swap leaves the member empty, so each note is handed out once.
    notes.swap(player_notes_);
    return notes;
}

bool Log::contains(std::string_view text) const { return count(text) > 0; }

// Compares whole texts, not parts: an entry "save failed" does not count for "save".
int Log::count(std::string_view text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.text == text; }));
}

const char* to_string(LogLevel level) {
    switch (level) {
        case LogLevel::info: return "info";
        case LogLevel::warning: return "warning";
        case LogLevel::error: return "error";
    }
    return "?";
}

}  // namespace engine
