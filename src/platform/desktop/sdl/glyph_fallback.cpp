#include "platform/desktop/sdl/glyph_fallback.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

// The next code point of a UTF-8 text from byte i (moved past it); a broken sequence is one
// U+FFFD for its first byte, as a renderer would show it.
Uint32 next_code_point(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    Uint32 cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((c >> 6) != 0x2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<std::size_t>(len);
    return cp;
}

struct Run {
    std::string text;
    TTF_Font* font;
};

// The line cut where the font changes: the main one, or the fallback for a glyph only it has.
std::vector<Run> runs_of(TTF_Font* main, TTF_Font* fallback, std::string_view line) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = i;
        const Uint32 cp = next_code_point(line, i);
        TTF_Font* f = TTF_GlyphIsProvided32(main, cp) == 0 && TTF_GlyphIsProvided32(fallback, cp) != 0 ? fallback : main;
        if (runs.empty() || runs.back().font != f) runs.push_back({std::string(), f});
        runs.back().text.append(line.substr(start, i - start));
    }
    return runs;
}

// Where the runs' common baseline lies from the top, and the line's height.
void baseline_and_height(TTF_Font* main, TTF_Font* fallback, int& ascent, int& height) {
    ascent = std::max(TTF_FontAscent(main), TTF_FontAscent(fallback));
    const int descent = std::max(-TTF_FontDescent(main), -TTF_FontDescent(fallback));
    height = ascent + descent;
}

}  // namespace

bool lacks_glyphs(TTF_Font* font, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const Uint32 cp = next_code_point(utf8, i);
        if (cp >= 0x20 && TTF_GlyphIsProvided32(font, cp) == 0) return true;
    }
    return false;
}

void measure_line(TTF_Font* main, TTF_Font* fallback, std::string_view line, int& w, int& h) {
    w = 0;
    h = 0;
    for (const Run& r : runs_of(main, fallback, line)) {
        int rw = 0, rh = 0;
        if (TTF_SizeUTF8(r.font, r.text.c_str(), &rw, &rh) == 0) w += rw;
    }
    int ascent = 0;
    if (w > 0) baseline_and_height(main, fallback, ascent, h);
}

SurfacePtr render_line(TTF_Font* main, TTF_Font* fallback, std::string_view line, SDL_Color color) {
    int ascent = 0, height = 0;
    baseline_and_height(main, fallback, ascent, height);
    std::vector<SurfacePtr> parts;
    std::vector<int> tops;
    int width = 0;
    for (const Run& r : runs_of(main, fallback, line)) {
        SurfacePtr s(TTF_RenderUTF8_Blended(r.font, r.text.c_str(), color));
        if (!s) continue;
        width += s->w;
        tops.push_back(ascent - TTF_FontAscent(r.font));
        parts.push_back(std::move(s));
    }
    if (width == 0 || height <= 0) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));
    int x = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        SDL_Surface* part = parts[k].get();
        // The runs never overlap: their pixels are copied as they are, alpha included.
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, tops[k], part->w, part->h};
        SDL_BlitSurface(part, nullptr, out.get(), &at);
        x += part->w;
    }
    return out;
}

}  // namespace platform
