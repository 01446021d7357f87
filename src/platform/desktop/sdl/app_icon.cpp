/*
 * Paints the icon once through the game's own painter onto a surface in memory, with a software
 * renderer, so no window is needed.
 */
#include "platform/desktop/sdl/app_icon.h"

#include "drawing/sprite_shapes.h"
#include "platform/desktop/sdl/sdl_painter.h"

namespace platform {

SurfacePtr make_app_icon(int size) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    RendererPtr r(SDL_CreateSoftwareRenderer(s.get()));
    if (!r) return nullptr;
    {
        // The scope ends the painter before the renderer it draws with is presented and destroyed.
        SdlPainter p(r.get());
        p.begin_frame(Viewport::fit({100, 100}, size, size), {0, 0, 0, 0});
        p.fill_rounded({2, 2, 96, 96}, 22, {0.30f, 0.52f, 0.25f, 1});
        p.fill_rounded({2, 40, 96, 58}, 22, {0.45f, 0.68f, 0.36f, 1});
        // Fills the rounded corners at the lighter block's y = 40 edge, so that the two greens
        // meet in a straight line.
        p.fill_rect({2, 40, 96, 20}, {0.45f, 0.68f, 0.36f, 1});
        drawing::draw_sprite_shape(p, engine::Shape::field, {10, 8, 80, 26}, {0.96f, 0.78f, 0.25f, 1});
        drawing::draw_sprite_shape(p, engine::Shape::castle, {22, 40, 56, 50}, {0.80f, 0.42f, 0.32f, 1});
        p.end_frame();
    }
    // SDL may hold draw commands back in a batch; presenting carries them out, so the pixels are
    // in the surface before it is returned.
    SDL_RenderPresent(r.get());
    return s;
}

}  // namespace platform
