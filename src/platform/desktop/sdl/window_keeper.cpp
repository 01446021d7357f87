#include "platform/desktop/sdl/window_keeper.h"

#include <vector>

#include "engine/preference_store.h"

namespace platform {

WindowPlacement opening_placement(const engine::PreferenceStore& store, int w, int h) {
    std::vector<PixelBox> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return fit_to_displays(saved_placement(store, w, h), displays);
}

namespace {

bool fullscreen_key(const SDL_KeyboardEvent& k) {
    if (k.keysym.sym == SDLK_F11) return true;
    const bool enter = k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER;
    return enter && (k.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

bool WindowKeeper::handle(const SDL_Event& e, engine::PreferenceStore& store) {
    if (e.type == SDL_KEYDOWN && fullscreen_key(e.key)) {
        if (e.key.repeat == 0) toggle_fullscreen(store);
        return true;
    }
    if (e.type == SDL_KEYUP && fullscreen_key(e.key)) return true;
    if (e.type == SDL_WINDOWEVENT && settling_ && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        e.window.data1 == last_.w && e.window.data2 == last_.h) {
        settling_ = false;  // the window manager gave the window its own box back
    }
    const bool moved = e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED ||
                                                     e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                     e.window.event == SDL_WINDOWEVENT_RESTORED);
    if (moved || e.type == SDL_QUIT) remember(store);
    return false;
}

void WindowKeeper::remember(engine::PreferenceStore& store) {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    const bool fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    // Only a plain window's box is kept: a maximised or fullscreen one is the display's, and so is
    // what SDL tells between leaving fullscreen and the window manager's answer.
    if (!fullscreen && !settling_ && (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        SDL_GetWindowSize(window_, &last_.w, &last_.h);
        last_.x = x;
        last_.y = y;
        seen_ = true;
    }
    last_.fullscreen = fullscreen;
    if (seen_) {
        save_placement(store, last_);
    } else {
        save_fullscreen(store, fullscreen);
    }
}

void WindowKeeper::toggle_fullscreen(engine::PreferenceStore& store) {
    const bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0;
    if (on) remember(store);  // the windowed box, before it becomes the display's
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    // Only the switch: leaving, SDL still tells the display's size until the window manager has
    // given the window its own back, which its resize event then brings.
    last_.fullscreen = on;
    settling_ = !on && seen_;
    save_fullscreen(store, on);
}

}  // namespace platform
