#pragma once

#include <SDL.h>

#include <vector>

#include "drawing/painter.h"
#include "platform/desktop/sdl/sdl_handles.h"

namespace engine {
class World;
}
namespace drawing {
class Renderer;
}

namespace platform {

class SdlPainter;

// The picture kept in a target texture, for outputs that hold nothing after a present (the GPU's
// back buffer): each frame is drawn into it only where it changed, and it is copied to the output
// whole. Without target textures a changed frame is drawn whole on the output.
class KeptFrame {
public:
    explicit KeptFrame(SDL_Renderer* sdl) : sdl_(sdl) {}

    // Brings the output up to date with the world; false when it needs nothing new (the caller
    // presents only after true). With `draw` false the picture is kept as it is unless it was
    // lost (drawing::Renderer::show).
    bool draw(drawing::Renderer& renderer, SdlPainter& painter, engine::World& world, bool draw = true);
    // The output lost its pixels, the kept picture did not: the next call copies it again.
    void show_again() { show_again_ = true; }
    // The textures' pixels are gone (a reset of the GPU's targets or device): drawn anew.
    void lost() { target_.reset(); }
    bool keeping() const { return target_ != nullptr; }

private:
    bool ready(drawing::Renderer& renderer);

    SDL_Renderer* sdl_;
    TexturePtr target_;
    int w_ = 0, h_ = 0;
    bool unsupported_ = false;  // the renderer has no target textures, or one could not be made
    bool show_again_ = false;
    std::vector<drawing::PixelRect> damaged_;
};

}  // namespace platform
