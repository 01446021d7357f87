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
    const char* script;  // a right-to-left script ("Arab", "Hebr"), else null
};

// The script of a right-to-left letter; null for every other character.
const char* rtl_script(Uint32 cp) {
    if ((cp >= 0x0590 && cp <= 0x05FF) || (cp >= 0xFB1D && cp <= 0xFB4F)) return "Hebr";
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF) ||
        (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) {
        return "Arab";
    }
    return nullptr;
}

// Letters of either direction; spaces, digits and punctuation go with the run they are in.
bool strong_ltr(Uint32 cp) {
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp < 0x0590 && cp != 0xD7 && cp != 0xF7) ||
           cp >= 0x0900;
}

// The line cut where the font or the direction changes: the main font, or the first fallback
// that has a glyph the main one lacks; a run of right-to-left letters on its own, to be shaped
// in its direction.
std::vector<Run> runs_of(TTF_Font* main, const Fallbacks& fallbacks, std::string_view line) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = i;
        const Uint32 cp = next_code_point(line, i);
        TTF_Font* f = main;
        if (TTF_GlyphIsProvided32(main, cp) == 0) {
            for (TTF_Font* fb : fallbacks) {
                if (fb != nullptr && TTF_GlyphIsProvided32(fb, cp) != 0) {
                    f = fb;
                    break;
                }
            }
        }
        const char* rtl = rtl_script(cp);
        const char* script = rtl != nullptr ? rtl : strong_ltr(cp) || runs.empty() ? nullptr : runs.back().script;
        if (runs.empty() || runs.back().font != f || runs.back().script != script) runs.push_back({std::string(), f, script});
        runs.back().text.append(line.substr(start, i - start));
    }
    return runs;
}

// A line whose first letter is right-to-left reads from the right: its runs are placed so.
bool reads_from_right(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        const Uint32 cp = next_code_point(line, i);
        if (rtl_script(cp) != nullptr) return true;
        if (strong_ltr(cp)) return false;
    }
    return false;
}

// Shaped in its own direction and script, then the font is left as it was.
template <class Draw>
auto in_direction(const Run& r, Draw draw) {
    if (r.script == nullptr) return draw();
    TTF_SetFontDirection(r.font, TTF_DIRECTION_RTL);
    TTF_SetFontScriptName(r.font, r.script);
    auto result = draw();
    TTF_SetFontDirection(r.font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(r.font, "Zzzz");
    return result;
}

// Where the runs' common baseline lies from the top, and the line's height.
void baseline_and_height(TTF_Font* main, const std::vector<Run>& runs, int& ascent, int& height) {
    ascent = TTF_FontAscent(main);
    int descent = -TTF_FontDescent(main);
    for (const Run& r : runs) {
        ascent = std::max(ascent, TTF_FontAscent(r.font));
        descent = std::max(descent, -TTF_FontDescent(r.font));
    }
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

bool needs_runs(TTF_Font* font, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const Uint32 cp = next_code_point(utf8, i);
        if (rtl_script(cp) != nullptr || (cp >= 0x20 && TTF_GlyphIsProvided32(font, cp) == 0)) return true;
    }
    return false;
}

void measure_line(TTF_Font* main, const Fallbacks& fallbacks, std::string_view line, int& w, int& h) {
    w = 0;
    h = 0;
    const std::vector<Run> runs = runs_of(main, fallbacks, line);
    for (const Run& r : runs) {
        int rw = 0, rh = 0;
        if (in_direction(r, [&] { return TTF_SizeUTF8(r.font, r.text.c_str(), &rw, &rh); }) == 0) w += rw;
    }
    int ascent = 0;
    if (w > 0) baseline_and_height(main, runs, ascent, h);
}

SurfacePtr render_line(TTF_Font* main, const Fallbacks& fallbacks, std::string_view line, SDL_Color color) {
    std::vector<Run> runs = runs_of(main, fallbacks, line);
    if (reads_from_right(line)) std::reverse(runs.begin(), runs.end());
    int ascent = 0, height = 0;
    baseline_and_height(main, runs, ascent, height);
    std::vector<SurfacePtr> parts;
    std::vector<int> tops;
    int width = 0;
    for (const Run& r : runs) {
        SurfacePtr s(in_direction(r, [&] { return TTF_RenderUTF8_Blended(r.font, r.text.c_str(), color); }));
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
