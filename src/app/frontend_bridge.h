#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}
namespace drawing {
class Painter;
}

namespace app {

// The SDL front end, when the build has it (CMake option EMPIRE_FRONTEND); without it each call
// fails with a message that says so.
bool frontend_built();
bool display_available(std::string* why);
// Runs the window until the player closes it; the world's quit hooks have run when it returns,
// and `flush` (see platform::PlayOptions) with the window still open.
// A file dropped on the window goes to `dropped`, which returns the world to play on from then.
// `between_frames` may return a new world to play on (see platform::PlayOptions).
int run_window(engine::World& world, std::function<engine::World*(const std::string& file)> dropped = {},
               std::function<std::string()> flush = {}, std::function<engine::World*()> between_frames = {});
bool write_screenshot(engine::World& world, const std::string& png_path, int width, int height, std::string* error);
// An off-screen painter with the game's font, for measuring what a frame would draw.
bool with_frame_painter(int width, int height, const std::function<void(drawing::Painter&)>& use, std::string* error);

}  // namespace app
