#pragma once

#include <SDL.h>

#include <string>

#include "platform/desktop/sdl/sdl_handles.h"

namespace platform {

// A surface to draw a frame on off screen. ARGB8888: the software renderer's fast fill, blend
// and blit loops are written for it.
SurfacePtr make_frame_surface(int w, int h);

// Writes an ARGB8888 or RGBA32 surface as a PNG, RGB (a frame) or RGBA (an icon). False (with *error filled)
// when the file cannot be written.
bool write_png(SDL_Surface* surface, const std::string& path, std::string* error, bool keep_alpha = false);

}  // namespace platform
