#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drawing {

// Where a text may be cut without splitting what reads as one character: never inside a UTF-8
// sequence, never before a joiner, a variation selector, a skin tone or a combining mark, and
// never right after a joiner (an emoji family stays whole or goes whole). Byte offsets, rising,
// from the first character's end to the text's end.
std::vector<std::size_t> cut_points(std::string_view utf8);

// The longest start of `text` that, with "…" after it, `fits` (asked of a few candidates only);
// the text itself when it fits whole, and "…" alone when not even its first character does.
template <class Fits>
std::string cut_with_ellipsis(std::string_view text, Fits fits) {
    if (fits(text)) return std::string(text);
    const std::vector<std::size_t> points = cut_points(text);
    std::string best = "\u2026";
    std::size_t lo = 0, hi = points.size();  // points[0, lo) known to fit
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        std::string candidate = std::string(text.substr(0, points[mid])) + "\u2026";
        if (fits(candidate)) {
            best = std::move(candidate);
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return best;
}

}  // namespace drawing
