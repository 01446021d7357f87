#include "engine/characters.h"

#include <vector>

namespace engine {

namespace {

struct CodePoint {
    char32_t value;
    std::size_t bytes;
};

// The code point at `at`; a byte that begins no well-formed sequence is a code point of its own
// (with a value no mark has).
CodePoint decode(std::string_view t, std::size_t at) {
    const auto b0 = static_cast<unsigned char>(t[at]);
    const std::size_t left = t.size() - at;
    auto cont = [&](std::size_t i) { return i < left && (static_cast<unsigned char>(t[at + i]) & 0xC0) == 0x80; };
    auto bits = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(t[at + i]) & 0x3F); };
    if (b0 < 0x80) return {b0, 1};
    if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) return {(char32_t{b0} & 0x1F) << 6 | bits(1), 2};
    if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
        return {(char32_t{b0} & 0x0F) << 12 | bits(1) << 6 | bits(2), 3};
    }
    if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
        return {(char32_t{b0} & 0x07) << 18 | bits(1) << 12 | bits(2) << 6 | bits(3), 4};
    }
    return {0xFFFFFFFF, 1};
}

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Marks that belong to the character before them.
bool extends(char32_t c) {
    return in(c, 0x0300, 0x036F) || in(c, 0x1AB0, 0x1AFF) || in(c, 0x1DC0, 0x1DFF) || in(c, 0x20D0, 0x20FF) ||
           in(c, 0xFE20, 0xFE2F) || in(c, 0xFE00, 0xFE0F) || in(c, 0xE0100, 0xE01EF) || in(c, 0x1F3FB, 0x1F3FF) ||
           in(c, 0xE0020, 0xE007F) || in(c, 0x3099, 0x309A) || c == 0x200D;
}

bool regional_indicator(char32_t c) { return in(c, 0x1F1E6, 0x1F1FF); }

// The byte offset where each character begins.
std::vector<std::size_t> character_starts(std::string_view t) {
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    char32_t previous = 0;
    int indicators = 0;  // regional indicators in a row: every two make one flag
    while (at < t.size()) {
        const CodePoint cp = decode(t, at);
        const bool joined = previous == 0x200D;  // what a zero-width joiner joins
        const bool flag_half = regional_indicator(cp.value) && indicators % 2 == 1;
        if (starts.empty() || !(extends(cp.value) || joined || flag_half)) starts.push_back(at);
        indicators = regional_indicator(cp.value) ? indicators + 1 : 0;
        previous = cp.value;
        at += cp.bytes;
    }
    return starts;
}

}  // namespace

std::size_t character_count(std::string_view text) { return character_starts(text).size(); }

std::size_t character_prefix(std::string_view text, std::size_t n) {
    const std::vector<std::size_t> starts = character_starts(text);
    return n < starts.size() ? starts[n] : text.size();
}

std::size_t last_character_start(std::string_view text) {
    const std::vector<std::size_t> starts = character_starts(text);
    return starts.empty() ? 0 : starts.back();
}

}  // namespace engine
