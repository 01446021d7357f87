#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace platform {

// Runs `flush` (empty result: saved; else the message for the player). While it fails, the
// window shows the message with two buttons, "Try again" (or Enter) and "Close without saving"
// (or Escape, or closing the window again), drawn with SDL and the game's font over the last
// frame. Returns true once the progress is saved, false when the player closes without it.
bool flush_before_closing(SDL_Window* window, const std::function<std::string()>& flush);

}  // namespace platform
