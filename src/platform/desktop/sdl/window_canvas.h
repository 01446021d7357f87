#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "drawing/renderer.h"
#include "platform/desktop/sdl/kept_frame.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/sdl_painter.h"

namespace engine {
class Log;
}

namespace platform {

// What the window is drawn with: the GPU through SDL's accelerated renderer where the machine
// has one, and otherwise our software path straight into the window's pixels (SDL's own GL
// fallback on such machines is a CPU rasteriser that costs 60 MB and more CPU than ours).
class WindowCanvas {
public:
    WindowCanvas(SDL_Window* window, engine::Log& log);
    bool ok() const { return painter_ != nullptr; }
    bool accelerated() const { return accelerated_; }

    // The window changed size: the software path takes the new surface.
    void resized();
    // The window was uncovered: what it shows is shown again (or drawn again where it is lost).
    void exposed();
    // The GPU's textures lost their pixels: everything is drawn again.
    void lost();
    // How the frame would change what the window shows (drawing::Renderer::look).
    drawing::PictureChange look(const engine::World& world);
    // Brings the window up to date with the world, drawing where the picture changed; with
    // `draw` false the window keeps its picture unless it lost it. True when the picture changed
    // (and was shown).
    bool draw(engine::World& world, bool draw = true);

private:
    bool open_software();
    bool open_accelerated();

    SDL_Window* window_;
    engine::Log& log_;
    bool accelerated_ = false;
    drawing::Renderer renderer_;
    std::vector<drawing::PixelRect> damaged_;  // what the last frame drew again
    std::vector<SDL_Rect> shown_;               // the same, as SDL shows it
    RendererPtr sdl_;
    std::unique_ptr<SdlPainter> painter_;  // destroyed before the SDL renderer it draws with
    std::unique_ptr<KeptFrame> kept_;      // the GPU path's picture, likewise
    SDL_Surface* surface_ = nullptr;  // the window's, owned by SDL
    bool pictured_ = false;           // the surface holds a drawn frame
};

// True when the display is X11 without direct rendering (Xvfb, a remote X server): its GL would
// be a software rasteriser.
bool display_lacks_gpu(SDL_Window* window);

}  // namespace platform
