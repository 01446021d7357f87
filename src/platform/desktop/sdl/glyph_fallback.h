#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <string_view>

#include "platform/desktop/sdl/sdl_handles.h"

namespace platform {

// Fonts for the glyphs DejaVu lacks, tried in this order: Chinese, Japanese and Korean in a few
// MB (Debian's fonts-wqy-microhei), then emoji and symbols, drawn in one colour (fonts-symbola).
// Texts that DejaVu covers never touch them.
inline constexpr std::array<const char*, 2> kFallbackFontPaths{
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"};
// The fallbacks opened at one size (null where one could not be).
using Fallbacks = std::array<TTF_Font*, kFallbackFontPaths.size()>;

// Whether `font` lacks a glyph of the UTF-8 text (newlines and other controls aside).
bool lacks_glyphs(TTF_Font* font, std::string_view utf8);
// Whether the text needs its runs drawn one by one: a glyph `font` lacks, or right-to-left letters
// (shaped by SDL_ttf's HarfBuzz in their direction and script, Arabic joined).
bool needs_runs(TTF_Font* font, std::string_view utf8);

// One line (no newline) drawn in runs on one baseline: with `main`, with the first fallback that
// has a glyph `main` lacks, and right-to-left letters shaped in their direction; a line whose
// first letter is right-to-left reads from the right. Null when nothing could be drawn.
SurfacePtr render_line(TTF_Font* main, const Fallbacks& fallbacks, std::string_view line, SDL_Color color);
// The size of what render_line draws, in pixels; {0, 0} for nothing.
void measure_line(TTF_Font* main, const Fallbacks& fallbacks, std::string_view line, int& w, int& h);

}  // namespace platform
