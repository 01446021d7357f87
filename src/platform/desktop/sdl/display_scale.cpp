#include "platform/desktop/sdl/display_scale.h"

#include <algorithm>
#include <cmath>

namespace platform {

float display_css_per_pixel(SDL_Window* window) {
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    float dpi = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) != 0 || !(dpi > 0)) return 1;
    // Displays report their physical size roughly (a 96 DPI screen says 90 or 110): halves.
    const float scale = std::clamp(std::round(dpi / 96.0f * 2) / 2, 1.0f, 4.0f);
    return 1 / scale;
}

}  // namespace platform
