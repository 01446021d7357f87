#pragma once

#include <optional>
#include <span>

namespace engine {
class PreferenceStore;
}

namespace platform {

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// Where the window opens and whether it is fullscreen, as kept in the save.
struct WindowPlacement {
    std::optional<int> x, y;  // none: centred
    int w = 1280, h = 720;
    bool fullscreen = false;
};

inline constexpr int kMinWindowWidth = 320;
inline constexpr int kMinWindowHeight = 180;

// The saved placement; the given size and centred when nothing (or nothing sane) was saved.
WindowPlacement saved_placement(const engine::PreferenceStore& store, int w, int h);
// Written only where it changed, so that a frame without a move writes nothing.
void save_placement(engine::PreferenceStore& store, const WindowPlacement& p);
// Only whether it is fullscreen (a window opened fullscreen has shown no box of its own yet).
void save_fullscreen(engine::PreferenceStore& store, bool on);

// The placement made to fit what the displays show now (their usable areas): a window larger than
// its display shrinks to it, one that lies off every display (a monitor since unplugged) is
// centred on the first, and one partly off its display is moved onto it.
WindowPlacement fit_to_displays(WindowPlacement p, std::span<const PixelBox> displays);

}  // namespace platform
