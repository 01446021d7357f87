/*
 * Draws off screen with SDL's software renderer on a memory surface, so no window is needed. One
 * function lends a ready painter to a callback, the other draws a world's frame and writes it as a
 * PNG. The surface is made first, then the renderer on it, then the painter on both, and they are
 * torn down in reverse.
 */
#include <SDL.h>

#include <algorithm>
#include <functional>

#include "drawing/renderer.h"
#include "engine/world.h"
#include "platform/desktop/sdl/frontend.h"
#include "platform/desktop/sdl/png_file.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/sdl_painter.h"

namespace platform {

bool with_frame_painter(int width, int height, const std::function<void(drawing::Painter&)>& use, std::string* error) {
    // Sizes below 1 are raised to 1, while write_screenshot refuses them.
    SurfacePtr surface = make_frame_surface(std::max(1, width), std::max(1, height));
    RendererPtr sdl(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!sdl) {
        if (error != nullptr) *error = std::string("cannot start the software renderer: ") + SDL_GetError();
        return false;
    }
    SdlPainter painter(sdl.get(), surface.get());
    // Missing fonts are an error here, as the callback may measure text; a screenshot only logs a
    // warning and goes on.
    if (!painter.text().fonts_ok()) {
        if (error != nullptr) *error = "DejaVu Sans not found: texts cannot be measured";
        return false;
    }
    use(painter);
    return true;
}

bool write_screenshot(engine::World& world, const std::string& png_path, int width, int height, std::string* error) {
    constexpr int kMaxSide = 16384;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        if (error != nullptr) *error = "screenshot size must be between 1x1 and 16384x16384";
        return false;
    }
    SurfacePtr surface = make_frame_surface(width, height);
    if (!surface) {
        if (error != nullptr) *error = std::string("cannot make a frame: ") + SDL_GetError();
        return false;
    }
    RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
    if (!sdl) {
        if (error != nullptr) *error = std::string("cannot start the software renderer: ") + SDL_GetError();
        return false;
    }
    {
        // The inner block ends the painter before its renderer is reset: its text textures belong
        // to that renderer.
        SdlPainter painter(sdl.get(), surface.get());
        drawing::Renderer renderer;
        renderer.draw(world, painter);
        if (!painter.text().fonts_ok()) {
            world.log().warning("DejaVu Sans not found; the screenshot has no text");
        }
        // SDL may still hold queued draw commands; presenting carries them out on the surface
        // before it is read.
        SDL_RenderPresent(sdl.get());
    }
    sdl.reset();
    return write_png(surface.get(), png_path, error);
}

}  // namespace platform
