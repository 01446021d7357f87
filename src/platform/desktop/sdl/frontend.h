#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}
namespace drawing {
class Painter;
}

namespace platform {

struct PlayOptions {
    std::string title = "Empire";
    int width = 1280;
    int height = 720;
    // A file dropped on the window (a save to import): returns the world to play on, a new one
    // when the save was replaced.
    std::function<engine::World*(const std::string& file)> file_dropped;
    // Called after the quit hooks while the window is still open: commits the save, returning
    // empty when it worked, else the message for the player (who may then try again).
    std::function<std::string()> flush;
    // Called between two frames: returns a new world to play on (an import the player confirmed
    // replaced the save), or null.
    std::function<engine::World*()> between_frames;
};

// True when a window can be opened; otherwise fills *why.
bool display_available(std::string* why);

// Runs the game in a window until the player closes it (window close, SIGINT, SIGTERM are a
// normal quit). Drives world.frame(dt) at world.settings().target_frame_rate (60 when -1), maps
// minimise/hide to pause(true), restore to pause(false), focus lost/gained to focus(false/true);
// frames keep going while minimised only if world.settings().run_in_background. Calls
// world.quit() and options.flush before returning: 0 when saved, 1 when the player closed without
// the latest progress; the caller then writes the backup.
int run_window(engine::World& world, const PlayOptions& options);

// Draws the current state of the world with the software renderer off screen (no display
// needed) and writes a PNG of width x height pixels.
bool write_screenshot(engine::World& world, const std::string& png_path, int width, int height,
                      std::string* error);
// Hands `use` a software painter of width x height pixels with the game's font, off screen.
bool with_frame_painter(int width, int height, const std::function<void(drawing::Painter&)>& use, std::string* error);

}  // namespace platform
