#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/sdl_handles.h"

namespace engine {
class Label;
}

namespace platform {

struct TextStyle {
    int px = 24;                     // font size in output pixels
    bool bold = false;
    SDL_Color color{255, 255, 255, 255};  // alpha is applied when drawing, not here
    int wrap_px = 0;                 // 0: break lines at newlines only
    int wrap_align = TTF_WRAPPED_ALIGN_LEFT;  // where wrapped lines sit: TTF_WRAPPED_ALIGN_*
    friend bool operator==(const TextStyle& a, const TextStyle& b) {
        return a.px == b.px && a.bold == b.bold && a.color.r == b.color.r && a.color.g == b.color.g &&
               a.color.b == b.color.b && a.wrap_px == b.wrap_px && a.wrap_align == b.wrap_align;
    }
};

struct TextImage {
    std::string text;
    TexturePtr texture;
    int w = 0;  // pixels
    int h = 0;
    long last_used = 0;
};

// Text drawn once per distinct (text, size, colour, wrap, line alignment) and kept as a texture. A label whose
// revision and style did not change finds its texture without hashing its text, so an unchanged
// label costs one comparison a frame. Textures unused for a while are dropped, so a countdown
// that shows a new text every second does not grow the cache without end.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer, std::string font_dir = "/usr/share/fonts/truetype/dejavu");
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const TextImage* get(std::string_view text, const TextStyle& style);
    const TextImage* for_label(const engine::Label& label, const TextStyle& style);
    // Marks the end of a drawn frame; forgets textures unused for `keep_frames` frames.
    void end_frame(long keep_frames = 600);

    bool fonts_ok() const { return fonts_ok_; }
    long renders() const { return renders_; }  // texts turned into textures so far
    std::size_t size() const { return images_.size(); }
    TTF_Font* font(int px, bool bold);

private:
    struct LabelEntry {
        unsigned revision = 0;
        TextStyle style;
        std::shared_ptr<TextImage> image;
        long last_used = 0;
    };

    std::shared_ptr<TextImage> lookup(std::string_view text, const TextStyle& style);

    SDL_Renderer* renderer_;
    std::string font_dir_;
    bool ttf_started_ = false;
    bool fonts_ok_ = true;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
    std::unordered_map<std::string, std::shared_ptr<TextImage>> images_;
    std::unordered_map<const engine::Label*, LabelEntry> labels_;
    long frame_ = 0;
    long renders_ = 0;
    std::string key_;
};

}  // namespace platform
