#pragma once

#include <SDL.h>

namespace platform {

// The events a frame takes: every one waiting, in order, except that a second key press waits for
// the next frame. Each key then acts on what the key before it did (a menu it opened, the focus
// that followed at that frame's end), as it does when keys come slower than frames; keys typed
// ahead of a busy frame would otherwise act on the focus as it was before the first of them.
class FrameEvents {
public:
    // The next event for this frame; false when none waits, or the next is a key press that
    // belongs to the next frame.
    bool poll(SDL_Event& e);
    // An event taken while waiting for the frame is the frame's too.
    void took(const SDL_Event& e);
    // The frame ran: the next key press is the next frame's own.
    void frame_ran() { key_taken_ = false; }

private:
    bool key_taken_ = false;
};

}  // namespace platform
