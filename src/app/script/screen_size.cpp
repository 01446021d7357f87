/*
 * Reads a screen size by splitting the text at its first x.
 */
#include "app/script/screen_size.h"

#include <charconv>

namespace app::script {

// On false the outputs may already be overwritten: "1280x5" leaves 1280 and 5 in them.
bool parse_screen_size(std::string_view text, int& w, int& h) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 16 && out <= 8192;
    };
    return number(text.substr(0, x), w) && number(text.substr(x + 1), h);
}

}  // namespace app::script
