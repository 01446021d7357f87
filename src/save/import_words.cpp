/*
 * Turns the technical reason an import was refused for into a sentence for the player. The choice
 * rests mostly on how the reason begins, so the prefixes tested here and the words
 * save_from_json() gives must change together. A damaged file can also get a line number: read out
 * of the reason for a JSON syntax error, or found by scanning the file's text again when the
 * reason gives only an entry's number.
 */
#include "save/import_words.h"

#include <cctype>
#include <cstddef>
#include <string>

namespace save {

namespace {

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The number after `word` in `s` ("line 3, column 5" -> 3 for "line "); 0 when none.
long number_after(std::string_view s, std::string_view word) {
    const std::size_t at = s.find(word);
    if (at == std::string_view::npos) return 0;
    long n = 0;
    for (std::size_t i = at + word.size(); i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0; ++i) {
        // Tested before each further digit, so n never passes 1000000009, which fits a 32-bit
        // long; a longer number counts as none.
        if (n > 100000000) return 0;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

bool looks_like_json_object(std::string_view text) {
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        return c == '{';
    }
    return false;
}

std::string damaged_at(long line) {
    return line > 0 ? "The file is damaged at line " + std::to_string(line) : std::string("The file is damaged");
}

}  // namespace

std::string refused_import_text(std::string_view file_name, const std::string& plain) {
    return "Cannot import " + std::string(file_name) + ". " + plain + ". Nothing was changed.";
}

int entry_line(std::string_view text, std::size_t index) {
    // Walks the "entries" array: strings skipped (with their escapes), the depth counted, and
    // each element's first character at the array's own depth counted as the start of an entry.
    const std::size_t list = text.find("\"entries\"");
    if (list == std::string_view::npos || index == 0) return 0;
    const std::size_t open = text.find('[', list);
    if (open == std::string_view::npos) return 0;
    int line = 1;
    for (std::size_t i = 0; i < open; ++i) line += text[i] == '\n' ? 1 : 0;
    int depth = 1;
    bool element_next = true;
    bool in_string = false;
    std::size_t count = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (in_string) {
            if (c == '\\') {
                // The escaped character is passed over, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (depth == 1 && element_next) {
            element_next = false;
            // A ] met here ends the array instead of starting an element, as in an empty one. In
            // [1, {"a": [2]}] index 2 stops at the brace, and the inner 2 is not counted because
            // it lies deeper.
            if (c != ']' && ++count == index) return line;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // The array itself has closed before the index was reached.
            if (--depth == 0) return 0;
        } else if (c == ',' && depth == 1) {
            element_next = true;
        }
    }
    return 0;
}

std::string plain_import_problem(std::string_view text, std::string_view why) {
    if (starts_with(why, "the file: it is ")) return "This file is too large to be an Empire save";
    if (starts_with(why, "not valid JSON")) {
        // Not even the start of a save (a picture, a text): not one; else it was cut or edited.
        if (!looks_like_json_object(text)) return "This file is not an Empire save";
        return damaged_at(number_after(why, "line "));
    }
    if (starts_with(why, "the save format version ")) {
        // A version of 2 means a newer save; 1.5, 0, -3 or a quoted "2" come out as 1 or 0 here
        // and count as no save at all.
        return number_after(why, "the save format version ") > 1 ? "This save comes from a newer version of Empire"
                                                                 : "This file is not an Empire save";
    }
    if (starts_with(why, "entry ")) {
        return damaged_at(entry_line(text, static_cast<std::size_t>(number_after(why, "entry "))));
    }
    if (why.find("\"entries\"") != std::string_view::npos) return "The file is damaged";
    return "This file is not an Empire save";
}

}  // namespace save
