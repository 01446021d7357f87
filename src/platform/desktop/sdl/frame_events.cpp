#include "platform/desktop/sdl/frame_events.h"

namespace platform {

bool FrameEvents::poll(SDL_Event& e) {
    if (key_taken_) {
        // Looked at in place: a key press for the next frame stays first in the queue.
        SDL_PumpEvents();
        SDL_Event next;
        if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 && next.type == SDL_KEYDOWN) {
            return false;
        }
    }
    if (SDL_PollEvent(&e) == 0) return false;
    took(e);
    return true;
}

void FrameEvents::took(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) key_taken_ = true;
}

}  // namespace platform
