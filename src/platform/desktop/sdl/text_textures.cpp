/*
 * Turns text blocks into SDL textures and measures lines with the same fonts. Fonts are opened on
 * demand and cached by size and weight; a block is looked up by its id, and on a miss its lines
 * are rendered to a surface and uploaded. Each line takes either plain SDL_ttf or runs with
 * fallback fonts, and measuring and drawing choose by the same test. A frame counter stamps
 * textures when they are used and decides which ones to drop.
 */
#include "platform/desktop/sdl/text_textures.h"

#include <algorithm>

#include "platform/desktop/sdl/sdl_painter.h"

namespace platform {

TextTextures::TextTextures(SDL_Renderer* renderer, std::string font_dir)
    : renderer_(renderer), font_dir_(std::move(font_dir)) {
    // SDL_ttf counts its initialisations: each painter's is its own, undone in the destructor, so
    // one painter that goes (the icon's) does not close the fonts of another (the window's).
    if (TTF_Init() != 0) {
        fonts_ok_ = false;
        return;
    }
    ttf_started_ = true;
}

TextTextures::~TextTextures() {
    // Fonts have to be closed before TTF_Quit(); left to the members' own destruction, they would
    // be closed after it.
    textures_.clear();
    fonts_.clear();
    fallbacks_.clear();
    if (ttf_started_) TTF_Quit();
}

TTF_Font* TextTextures::font(int px, bool bold) {
    if (!fonts_ok_) return nullptr;
    // Clamped before the key is built, so a request for 2 pixels shares the entry for 4.
    px = std::clamp(px, 4, 400);
    auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    const std::string path = font_dir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    FontPtr f(TTF_OpenFont(path.c_str(), px));
    if (!f) {
        // One failed open ends all main-font text: later calls return null at the top, even for
        // sizes already cached.
        fonts_ok_ = false;
        return nullptr;
    }
    TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    // The map owns the font and drops it only in the destructor, so callers may hold this pointer
    // but must not close it.
    TTF_Font* raw = f.get();
    fonts_.emplace(key, std::move(f));
    return raw;
}

TTF_Font* TextTextures::fallback_font(int px, bool bold, std::size_t which) {
    if (!fonts_ok_ || which >= kFallbackFontPaths.size() || !fallback_ok_[which]) return nullptr;
    px = std::clamp(px, 4, 400);
    const auto key = std::make_tuple(which, px, bold);
    if (auto it = fallbacks_.find(key); it != fallbacks_.end()) return it->second.get();
    FontPtr f(TTF_OpenFontIndex(kFallbackFontPaths[which], px, 0));
    // A failure is remembered per fallback, whatever the size, so the file is not tried again and
    // the other fallbacks stay in use.
    if (!f) {
        // Without it the main font's boxes stand in for the missing glyphs, as before.
        fallback_ok_[which] = false;
        return nullptr;
    }
    TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    // The fallbacks have no bold face of their own.
    if (bold) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
    TTF_Font* raw = f.get();
    fallbacks_.emplace(key, std::move(f));
    return raw;
}

bool TextTextures::in_runs(std::string_view line, const drawing::Font& font) {
    TTF_Font* f = this->font(font.px, font.bold);
    return f != nullptr && needs_runs(f, line);
}

Fallbacks TextTextures::fallbacks(const drawing::Font& font) {
    Fallbacks out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = fallback_font(font.px, font.bold, i);
    return out;
}

const std::string& TextTextures::terminated(std::string_view s) {
    // SDL_ttf needs a terminated string, which a string_view need not be. The buffer is shared, so
    // the result holds only until the next call.
    line_.assign(s);
    return line_;
}

drawing::FontMetrics TextTextures::metrics(const drawing::Font& font) {
    TTF_Font* f = this->font(font.px, font.bold);
    if (f == nullptr) return {};
    return {TTF_FontHeight(f), TTF_FontAscent(f), TTF_FontLineSkip(f)};
}

drawing::TextExtent TextTextures::measure(std::string_view line, const drawing::Font& font) {
    TTF_Font* f = this->font(font.px, font.bold);
    int w = 0, h = 0;
    if (f == nullptr || line.empty()) return {};
    if (in_runs(line, font)) {
        measure_line(f, fallbacks(font), line, w, h);
        return {w, h};
    }
    if (TTF_SizeUTF8(f, terminated(line).c_str(), &w, &h) != 0) return {};
    return {w, h};
}

namespace {

// A line's pixels into the block: all of one ink, so where a tall line's edge reaches into the
// next row the more opaque pixel stays.
void put_line(const SDL_Surface& line, SDL_Surface& block, int x0, int y0) {
    for (int y = std::max(0, -y0); y < line.h && y0 + y < block.h; ++y) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line.pixels) + y * line.pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block.pixels) + (y0 + y) * block.pitch);
        // Clips to the block: with x0 = -3, copying starts at source column 3, which lands in
        // block column 0.
        for (int x = std::max(0, -x0); x < line.w && x0 + x < block.w; ++x) {
            // The top byte is the alpha only in ARGB8888, so both surfaces must have that format.
            if ((src[x] >> 24) > (dst[x0 + x] >> 24)) dst[x0 + x] = src[x];
        }
    }
}

}  // namespace

SurfacePtr TextTextures::render(const drawing::TextBlock& block) {
    TTF_Font* f = font(block.font.px, block.font.bold);
    if (f == nullptr || block.lines.empty() || block.w <= 0 || block.h <= 0) return nullptr;
    SDL_Color c = to_sdl(block.color);
    // The ink is rendered opaque; the alpha of the block's colour is not in the texture.
    c.a = 255;
    const drawing::TextLine& first = block.lines.front();
    auto draw_line = [&](std::string_view text) {
        return in_runs(text, block.font) ? render_line(f, fallbacks(block.font), text, c)
                                         : SurfacePtr(TTF_RenderUTF8_Blended(f, terminated(text).c_str(), c));
    };
    SurfacePtr one = draw_line(first.text);
    // One line as tall and wide as its block is its own texture.
    if (block.lines.size() == 1 && one && first.x == 0 && first.y == 0 && one->w == block.w && one->h == block.h) {
        return one;
    }
    SurfacePtr all(SDL_CreateRGBSurfaceWithFormat(0, block.w, block.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!all) return nullptr;
    // The ink's colour at no opacity, as SDL_ttf leaves the space around its glyphs.
    SDL_FillRect(all.get(), nullptr, SDL_MapRGBA(all->format, c.r, c.g, c.b, 0));
    for (const drawing::TextLine& line : block.lines) {
        // The first line is already rendered, so it is moved in. Addresses are compared, not text,
        // because a later line with equal text needs its own surface.
        SurfacePtr s = &line == &first ? std::move(one) : draw_line(line.text);
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (s) put_line(*s, *all, line.x, line.y);
    }
    return all;
}

const TextTexture* TextTextures::get(const drawing::TextBlock& block) {
    auto it = textures_.find(block.id);
    if (it != textures_.end()) {
        it->second.last_used = frame_;
        return &it->second;
    }
    // The entry is made before rendering, so a block that yields no surface is kept with a null
    // texture and not tried again each frame. Only the id is compared: changed text under the same
    // id would show the old texture.
    TextTexture& t = textures_[block.id];
    t.last_used = frame_;
    if (SurfacePtr s = render(block)) {
        t.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
        if (t.texture) SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
        t.w = s->w;
        t.h = s->h;
        ++renders_;
    }
    return &t;
}

void TextTextures::end_frame(long keep_frames) {
    ++frame_;
    // Sweeps on every 60th frame only. With 600 frames to keep, the sweep at frame 660 drops what
    // was last used before frame 60; a texture used at 60 stays until the sweep at 720.
    if (frame_ % 60 != 0) return;
    const long oldest = frame_ - keep_frames;
    std::erase_if(textures_, [&](const auto& kv) { return kv.second.last_used < oldest; });
}

}  // namespace platform
