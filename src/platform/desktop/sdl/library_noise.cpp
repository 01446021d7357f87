#include "platform/desktop/sdl/library_noise.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>

namespace platform {

namespace {

// The printers' types, as the libraries declare them.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetHandler = int (*)(AlsaErrorHandler);
using WaylandLogHandler = void (*)(const char* fmt, va_list args);
using WaylandSetHandler = void (*)(WaylandLogHandler);

void drop_alsa(const char*, int, const char*, int, const char*, ...) {}
void drop_wayland(const char*, va_list) {}

// Opens the library SDL will load later (the same instance: the loader shares it by name) and
// keeps it open, so the handler set now is the one SDL's calls meet.
void* keep_open(const char* library) { return dlopen(library, RTLD_NOW | RTLD_LOCAL); }

}  // namespace

void quiet_library_noise() {
    static bool done = false;
    if (done) return;
    done = true;
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
    if (void* alsa = keep_open("libasound.so.2")) {
        if (auto set = reinterpret_cast<AlsaSetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&drop_alsa);
    }
    if (void* wayland = keep_open("libwayland-client.so.0")) {
        if (auto set = reinterpret_cast<WaylandSetHandler>(dlsym(wayland, "wl_log_set_handler_client"))) {
            set(&drop_wayland);
        }
    }
}

}  // namespace platform
