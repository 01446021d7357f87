#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "drawing/painter.h"
#include "platform/desktop/sdl/glyph_fallback.h"
#include "platform/desktop/sdl/sdl_handles.h"

namespace platform {

struct TextTexture {
    TexturePtr texture;  // null when the block draws nothing
    int w = 0;           // pixels
    int h = 0;
    long last_used = 0;
};

// DejaVu Sans through SDL_ttf (a glyph it lacks from the fallback fonts): measures lines and turns each text block into a texture once,
// kept under the block's id. Textures unused for a while are dropped.
class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer, std::string font_dir = "/usr/share/fonts/truetype/dejavu");
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    drawing::FontMetrics metrics(const drawing::Font& font);
    drawing::TextExtent measure(std::string_view line, const drawing::Font& font);
    const TextTexture* get(const drawing::TextBlock& block);
    // Marks the end of a drawn frame; forgets textures unused for `keep_frames` frames.
    void end_frame(long keep_frames = 600);

    bool fonts_ok() const { return fonts_ok_; }
    long renders() const { return renders_; }  // blocks turned into textures so far
    std::size_t size() const { return textures_.size(); }
    TTF_Font* font(int px, bool bold);
    // A font for glyphs the main one lacks (kFallbackFontPaths[which]), or null when it cannot be opened.
    TTF_Font* fallback_font(int px, bool bold, std::size_t which = 0);

private:
    // Whether `line` is drawn in runs (a glyph the main font lacks, right-to-left letters).
    bool in_runs(std::string_view line, const drawing::Font& font);
    Fallbacks fallbacks(const drawing::Font& font);
    SurfacePtr render(const drawing::TextBlock& block);
    const std::string& terminated(std::string_view s);

    SDL_Renderer* renderer_;
    std::string font_dir_;
    bool ttf_started_ = false;
    bool fonts_ok_ = true;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
    std::array<bool, kFallbackFontPaths.size()> fallback_ok_{true, true};
    std::map<std::tuple<std::size_t, int, bool>, FontPtr> fallbacks_;
    std::unordered_map<std::uint64_t, TextTexture> textures_;
    long frame_ = 0;
    long renders_ = 0;
    std::string line_;
};

}  // namespace platform
