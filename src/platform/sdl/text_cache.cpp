/*
 * Renders text to textures and finds them again on two levels: by label address, then by text and
 * style. for_label tries the first and falls back to lookup, which renders on a miss and stores
 * the result in images_, where get finds it too. Hits and misses stamp entries with frame_, and
 * end_frame advances that count and drops old entries, so it belongs after each drawn frame.
 * Returned pointers are owned by the cache and should not be kept past end_frame.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>

#include "engine/ui.h"

namespace platform {

TextCache::TextCache(SDL_Renderer* renderer, std::string font_dir)
    : renderer_(renderer), font_dir_(std::move(font_dir)) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            fonts_ok_ = false;
            return;
        }
    }
    // SDL_ttf counts its initialisations; ours is undone in the destructor.
    ttf_started_ = true;
}

// Members are destroyed only after this body, so the fonts are released here, while SDL_ttf is
// still running.
TextCache::~TextCache() {
    labels_.clear();
    images_.clear();
    fonts_.clear();
    if (ttf_started_) TTF_Quit();
}

TTF_Font* TextCache::font(int px, bool bold) {
    if (!fonts_ok_) return nullptr;
    // Clamped before the key is made, so all sizes above 400 share one font.
    px = std::clamp(px, 4, 400);
    auto key = std::make_pair(px, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    const std::string path = font_dir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    FontPtr f(TTF_OpenFont(path.c_str(), px));
    if (!f) {
        // One failed open turns fonts off for good: later calls return null without trying the
        // disk again.
        fonts_ok_ = false;
        return nullptr;
    }
    TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = f.get();
    fonts_.emplace(key, std::move(f));
    return raw;
}

std::shared_ptr<TextImage> TextCache::lookup(std::string_view text, const TextStyle& style) {
    key_.assign(text);
    // The zero byte parts the text from the style numbers, so a text ending in digits cannot pass
    // for another style.
    key_.push_back('\0');
    const int parts[] = {style.px, style.bold ? 1 : 0, style.color.r, style.color.g, style.color.b, style.wrap_px,
                         style.wrap_align};
    for (int p : parts) key_.append(std::to_string(p)).push_back(',');
    auto it = images_.find(key_);
    if (it != images_.end()) {
        it->second->last_used = frame_;
        return it->second;
    }
    auto img = std::make_shared<TextImage>();
    img->text.assign(text);
    img->last_used = frame_;
    // An empty text or a missing font still gets an entry, with no texture and zero size, so it is
    // not tried again each frame.
    if (TTF_Font* f = font(style.px, style.bold); f != nullptr && !text.empty()) {
        const SDL_Color c{style.color.r, style.color.g, style.color.b, 255};
        // Fonts are shared between styles: the alignment is set for each text.
        TTF_SetFontWrappedAlign(f, style.wrap_align);
        SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(f, img->text.c_str(), c,
                                                     static_cast<Uint32>(std::max(0, style.wrap_px))));
        if (s) {
            img->texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
            if (img->texture) SDL_SetTextureBlendMode(img->texture.get(), SDL_BLENDMODE_BLEND);
            img->w = s->w;
            img->h = s->h;
        }
        ++renders_;
    }
    images_.emplace(key_, img);
    return img;
}

const TextImage* TextCache::get(std::string_view text, const TextStyle& style) {
    return lookup(text, style).get();
}

const TextImage* TextCache::for_label(const engine::Label& label, const TextStyle& style) {
    // The address serves only as a key and is not followed later, so a destroyed label's entry can
    // wait for the sweep.
    LabelEntry& e = labels_[&label];
    // The revision says nothing changed; the text comparison guards a new label that happens to
    // sit where a destroyed one was.
    if (e.image && e.revision == label.revision() && e.style == style && e.image->text == label.text()) {
        e.last_used = frame_;
        e.image->last_used = frame_;
        return e.image.get();
    }
    e.image = lookup(label.text(), style);
    e.revision = label.revision();
    e.style = style;
    e.last_used = frame_;
    return e.image.get();
}

void TextCache::end_frame(long keep_frames) {
    ++frame_;
    // Sweeps run every 60th frame: with 600 frames to keep, the one at frame 660 drops what was
    // last used before frame 60.
    if (frame_ % 60 != 0) return;
    const long oldest = frame_ - keep_frames;
    std::erase_if(labels_, [&](const auto& kv) { return kv.second.last_used < oldest; });
    std::erase_if(images_, [&](const auto& kv) { return kv.second->last_used < oldest; });
}

}  // namespace platform
