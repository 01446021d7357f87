/*
 * Repeats the save until it gives an empty message or the player answers with anything but a
 * retry.
 */
#include "platform/sdl/save_failed_dialog.h"

#include <SDL.h>

namespace platform {

namespace {

enum Choice { kRetry = 1, kClose = 2 };

}  // namespace

bool flush_before_closing(SDL_Window* window, const std::function<std::string()>& flush) {
    for (;;) {
        const std::string message = flush();
        if (message.empty()) return true;
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kClose, "Close without saving"},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kRetry, "Try again"},
        };
        SDL_MessageBoxData box{};
        box.flags = SDL_MESSAGEBOX_ERROR;
        box.window = window;
        box.title = "Empire: progress not saved";
        // The box only borrows this text, so message has to live until the box closes.
        box.message = message.c_str();
        box.numbuttons = SDL_arraysize(buttons);
        box.buttons = buttons;
        int choice = kClose;
        // Dismissing the box without a button yields -1, which also counts as closing.
        if (SDL_ShowMessageBox(&box, &choice) != 0 || choice != kRetry) return false;
    }
}

}  // namespace platform
