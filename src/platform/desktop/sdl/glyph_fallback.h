#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string_view>

#include "platform/desktop/sdl/sdl_handles.h"

namespace platform {

// A font for the glyphs DejaVu lacks: Chinese, Japanese and Korean in a few MB (Debian's
// fonts-wqy-microhei). Texts that DejaVu covers never touch it.
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Whether `font` lacks a glyph of the UTF-8 text (newlines and other controls aside).
bool lacks_glyphs(TTF_Font* font, std::string_view utf8);

// One line (no newline) drawn with `main`, and its runs of glyphs that `main` lacks and `fallback`
// has with `fallback`, all on one baseline. Null when nothing could be drawn.
SurfacePtr render_line(TTF_Font* main, TTF_Font* fallback, std::string_view line, SDL_Color color);
// The size of what render_line draws, in pixels; {0, 0} for nothing.
void measure_line(TTF_Font* main, TTF_Font* fallback, std::string_view line, int& w, int& h);

}  // namespace platform
