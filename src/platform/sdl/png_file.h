#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// Writes an RGBA32 surface as a PNG, RGB (a frame) or RGBA (an icon). False (with *error filled)
// when the file cannot be written.
bool write_png(SDL_Surface* surface, const std::string& path, std::string* error, bool keep_alpha = false);

}  // namespace platform
