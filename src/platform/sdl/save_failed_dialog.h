#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace platform {

// Runs `flush` (empty result: saved; else the message for the player). While it fails, a box
// over the window says so and why, and offers to try again; returns once the progress is saved
// or the player closes without it. Without a box to show (no message box support), returns after
// the first failure: the message is in the log either way.
// Returns true when the progress is saved.
bool flush_before_closing(SDL_Window* window, const std::function<std::string()>& flush);

}  // namespace platform
