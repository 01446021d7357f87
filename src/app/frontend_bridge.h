#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// The SDL front end, when the build has it (CMake option EMPIRE_FRONTEND); without it each call
// fails with a message that says so.
bool frontend_built();
bool display_available(std::string* why);
// Runs the window until the player closes it; the world's quit hooks have run when it returns.
int run_window(engine::World& world);
bool write_screenshot(engine::World& world, const std::string& png_path, int width, int height, std::string* error);

}  // namespace app
