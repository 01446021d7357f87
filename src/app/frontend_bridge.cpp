/*
 * Gives the rest of the program one set of window and picture functions, whether or not the SDL
 * front end is built in. EMPIRE_HAS_FRONTEND picks one of two groups with the same signatures at
 * compile time: one forwards to the platform layer, the other fails, so callers need no macro of
 * their own.
 */
#include "app/frontend_bridge.h"

#ifdef EMPIRE_HAS_FRONTEND
#include "platform/desktop/sdl/frontend.h"
#endif

namespace app {

namespace {
// With the front end built in nothing uses this text, which would otherwise draw a warning.
[[maybe_unused]] constexpr const char* kNotBuilt =
    "this Empire was built without its window and renderer (CMake option EMPIRE_FRONTEND, which "
    "needs libsdl2-dev and libsdl2-ttf-dev)";
}

#ifdef EMPIRE_HAS_FRONTEND

bool frontend_built() { return true; }
bool display_available(std::string* why) { return platform::display_available(why); }
int run_window(engine::World& world, std::function<engine::World*(const std::string&)> dropped,
               std::function<std::string()> flush, std::function<engine::World*()> between_frames) {
    platform::PlayOptions options;
    options.file_dropped = std::move(dropped);
    options.flush = std::move(flush);
    options.between_frames = std::move(between_frames);
    return platform::run_window(world, options);
}
bool write_screenshot(engine::World& world, const std::string& png_path, int width, int height, std::string* error) {
    return platform::write_screenshot(world, png_path, width, height, error);
}

bool with_frame_painter(int width, int height, const std::function<void(drawing::Painter&)>& use, std::string* error) {
    return platform::with_frame_painter(width, height, use, error);
}

#else

bool frontend_built() { return false; }
bool display_available(std::string* why) {
    // The caller may pass null when it does not want the reason.
    if (why != nullptr) *why = kNotBuilt;
    return false;
}
// There is no way to give a reason here, so callers ask display_available first, as play_command
// does. The callbacks are never called.
int run_window(engine::World&, std::function<engine::World*(const std::string&)>, std::function<std::string()>,
               std::function<engine::World*()>) {
    return 1;
}
bool write_screenshot(engine::World&, const std::string&, int, int, std::string* error) {
    if (error != nullptr) *error = kNotBuilt;
    return false;
}

// `use` is not called, so whatever it was to fill in stays untouched.
bool with_frame_painter(int, int, const std::function<void(drawing::Painter&)>&, std::string* error) {
    if (error != nullptr) *error = kNotBuilt;
    return false;
}

#endif

}  // namespace app
