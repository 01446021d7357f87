#pragma once

#include <SDL.h>

namespace platform {

// The CSS pixels one of the window's pixels is: 1 on a display of about 96 DPI, less on a
// denser one (a 4K laptop's 1/2), so the game's UI has the same physical size on both. The
// display's own DPI, in steps of a half (what desktops offer), and 1 when it does not say.
float display_css_per_pixel(SDL_Window* window);

}  // namespace platform
