/*
 * Keeps a closing game from dropping progress without asking: it runs the flush, and after each
 * failure draws a message box over the whole window and waits for a choice. The box is composed as
 * one image, then shown through whichever way the window is drawn. Drawing and hit testing both
 * take their button rectangles from the same layout function, so a button moved there moves in
 * both.
 */
#include "platform/desktop/sdl/save_failed_dialog.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/sdl/sdl_handles.h"

namespace platform {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";

struct Layout {
    SDL_Rect retry, close;
};

// Two equal buttons, 20 pixels apart around the middle, with their bottom edge 40 above the
// window's. At 1280x720 each is 300 wide at y 624, with close at x 330 and retry at x 650; at 320
// wide they shrink to 130.
Layout layout(int w, int h) {
    const int bw = std::min(300, (w - 60) / 2), bh = 56;
    return {{w / 2 + 10, h - bh - 40, bw, bh}, {w / 2 - 10 - bw, h - bh - 40, bw, bh}};
}

bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

void put_text(SDL_Surface* on, TTF_Font* font, const std::string& text, SDL_Rect area, bool centred, int wrap) {
    // A font that did not open, or a text that fails to render, is left out; the coloured buttons
    // still appear and work.
    if (font == nullptr) return;
    const SDL_Color white{240, 240, 240, 255};
    SurfacePtr img(wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrap))
                            : TTF_RenderUTF8_Blended(font, text.c_str(), white));
    if (!img) return;
    SDL_Rect at{area.x, area.y, img->w, img->h};
    if (centred) {
        at.x = area.x + (area.w - img->w) / 2;
        at.y = area.y + (area.h - img->h) / 2;
    }
    SDL_BlitSurface(img.get(), nullptr, on, &at);
}

// The box as an image of the window's size.
SurfacePtr compose(int w, int h, const std::string& message) {
    SurfacePtr img(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!img) return img;
    SDL_FillRect(img.get(), nullptr, SDL_MapRGB(img->format, 40, 28, 28));
    FontPtr title(TTF_OpenFont((std::string(kFontDir) + "/DejaVuSans-Bold.ttf").c_str(), 28));
    FontPtr body(TTF_OpenFont((std::string(kFontDir) + "/DejaVuSans.ttf").c_str(), 18));
    put_text(img.get(), title.get(), "Your latest progress was not saved", {40, 40, w - 80, 40}, false, 0);
    put_text(img.get(), body.get(), message, {40, 100, w - 80, h - 200}, false, w - 80);
    const Layout l = layout(w, h);
    SDL_FillRect(img.get(), &l.retry, SDL_MapRGB(img->format, 60, 120, 70));
    SDL_FillRect(img.get(), &l.close, SDL_MapRGB(img->format, 90, 70, 70));
    put_text(img.get(), body.get(), "Try again", l.retry, true, 0);
    put_text(img.get(), body.get(), "Close without saving", l.close, true, 0);
    return img;
}

void show(SDL_Window* window, const std::string& message) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // The minimum size keeps the layout's widths and heights positive in a tiny window; the image
    // is then scaled to fit.
    SurfacePtr img = compose(std::max(w, 320), std::max(h, 180), message);
    if (!img) return;
    // The window is drawn either through an SDL renderer or straight into its surface.
    if (SDL_Renderer* r = SDL_GetRenderer(window)) {
        TexturePtr tex(SDL_CreateTextureFromSurface(r, img.get()));
        SDL_RenderSetViewport(r, nullptr);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, tex.get(), nullptr, nullptr);
        SDL_RenderPresent(r);
    } else if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
        SDL_BlitScaled(img.get(), nullptr, s, nullptr);
        SDL_UpdateWindowSurface(window);
    }
}

// Waits for the player's choice: true to try again.
bool ask(SDL_Window* window, const std::string& message) {
    show(window, message);
    SDL_Event e;
    while (SDL_WaitEvent(&e) != 0) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        // Worked out again for each event with the minimums show uses, so the rectangles follow a
        // resize.
        const Layout l = layout(std::max(w, 320), std::max(h, 180));
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) return true;
                if (e.key.keysym.sym == SDLK_ESCAPE) return false;
                break;
            case SDL_MOUSEBUTTONUP:
                if (inside(l.retry, e.button.x, e.button.y)) return true;
                if (inside(l.close, e.button.x, e.button.y)) return false;
                break;
            // A resize or an uncovered window can leave the old picture stale, so any window event
            // draws the box again.
            case SDL_WINDOWEVENT: show(window, message); break;
            default: break;
        }
    }
    // Reached when SDL_WaitEvent itself fails: this counts as closing without saving, so the
    // caller's loop cannot spin.
    return false;
}

}  // namespace

bool flush_before_closing(SDL_Window* window, const std::function<std::string()>& flush) {
    // True only when this call started SDL_ttf, so the TTF_Quit below does not shut it down under
    // a caller that was already using it.
    const bool ttf_here = TTF_WasInit() == 0 && TTF_Init() == 0;
    bool saved = false;
    for (;;) {
        const std::string message = flush();
        if (message.empty()) {
            saved = true;
            break;
        }
        if (!ask(window, message)) break;
    }
    if (ttf_here) TTF_Quit();
    return saved;
}

}  // namespace platform
