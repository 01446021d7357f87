#include "platform/desktop/sdl/kept_frame.h"

#include "drawing/renderer.h"
#include "platform/desktop/sdl/sdl_painter.h"

namespace platform {

bool KeptFrame::ready(drawing::Renderer& renderer) {
    if (unsupported_) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (target_ && w == w_ && h == h_) return true;
    target_.reset();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl_, &info) != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) {
        unsupported_ = true;
        return false;
    }
    target_.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target_) {
        unsupported_ = true;
        return false;
    }
    // Copied as it stands: its alpha is no one's business once it is on the output.
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    w_ = w;
    h_ = h;
    renderer.forget_picture();  // a new texture holds nothing yet
    return true;
}

bool KeptFrame::draw(drawing::Renderer& renderer, SdlPainter& painter, engine::World& world, bool draw) {
    bool keep = ready(renderer);
    if (keep && SDL_SetRenderTarget(sdl_, target_.get()) != 0) {
        unsupported_ = true;  // not tried again every frame
        keep = false;
    }
    if (!keep) {
        // Drawn on the output itself, which holds none of what the texture did.
        if (target_) {
            target_.reset();
            renderer.forget_picture();
        }
        return renderer.show(world, painter, nullptr, draw);
    }
    const bool changed = renderer.show(world, painter, &damaged_, draw);
    SDL_SetRenderTarget(sdl_, nullptr);
    if (!changed && !show_again_) return false;
    show_again_ = false;
    SDL_RenderCopy(sdl_, target_.get(), nullptr, nullptr);
    return true;
}

}  // namespace platform
