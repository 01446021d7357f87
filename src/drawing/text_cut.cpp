#include "drawing/text_cut.h"

#include <cstdint>

namespace drawing {

namespace {

// The code point at `i` and its length in bytes (a stray byte counts alone).
std::uint32_t code_point(std::string_view s, std::size_t i, std::size_t& len) {
    const auto b = static_cast<unsigned char>(s[i]);
    len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (i + len > s.size()) len = 1;
    if (len == 1) return b;
    std::uint32_t cp = b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            len = 1;
            return b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    return cp;
}

constexpr std::uint32_t kJoiner = 0x200D;

// What belongs to the character before it.
bool attaches(std::uint32_t cp) {
    return cp == kJoiner || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0x0300 && cp <= 0x036F) || cp == 0x20E3 || (cp >= 0xE0020 && cp <= 0xE007F) ||
           (cp >= 0x064B && cp <= 0x065F);
}

}  // namespace

std::vector<std::size_t> cut_points(std::string_view utf8) {
    std::vector<std::size_t> points;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 1;
        const std::uint32_t cp = code_point(utf8, i, len);
        if (i > 0 && !attaches(cp) && previous != kJoiner) points.push_back(i);
        previous = cp;
        i += len;
    }
    points.push_back(utf8.size());
    // points[0] is the end of the first character; the text's end closes the list.
    return points;
}

}  // namespace drawing
