#pragma once

#include <string_view>

namespace app::script {

// The screen a script plays on, and a screenshot is taken of: CSS pixels and the device pixels
// each of them takes (a phone's 3), as the page's own are.
struct ScreenSize {
    int width = 1280;
    int height = 720;
    double scale = 1;
};

// "WIDTHxHEIGHT", each 16 to 8192.
bool parse_screen_size(std::string_view text, int& width, int& height);

}  // namespace app::script
