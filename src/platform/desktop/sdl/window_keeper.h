#pragma once

#include <SDL.h>

#include "platform/desktop/sdl/window_placement.h"

namespace engine {
class PreferenceStore;
}

namespace platform {

// Where a new window opens: the saved placement fitted to the displays there are now.
WindowPlacement opening_placement(const engine::PreferenceStore& store, int w, int h);

// The window's own keys and memory: F11 and Alt+Enter switch fullscreen (at the desktop's own
// size), and each move, resize or switch, and the quit, is written to the save as it happens (the
// windowed size and position, kept while fullscreen, so that leaving it, now or at the next start,
// goes back).
class WindowKeeper {
public:
    explicit WindowKeeper(SDL_Window* window) : window_(window) {}

    // True when the event was one of the fullscreen keys (and the game must not see it: Alt+Enter
    // is no Enter in the name field).
    bool handle(const SDL_Event& e, engine::PreferenceStore& store);
    // What the window is now, into the save.
    void remember(engine::PreferenceStore& store);
    void toggle_fullscreen(engine::PreferenceStore& store);

private:
    SDL_Window* window_;
    WindowPlacement last_;
    bool seen_ = false;      // last_ holds a box the window had
    bool settling_ = false;  // left fullscreen; its own box not back yet
};

}  // namespace platform
