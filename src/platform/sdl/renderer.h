#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/text_cache.h"
#include "platform/sdl/tweens.h"
#include "drawing/viewport.h"

namespace engine {
class World;
class Camera;
class GameObject;
}  // namespace engine

namespace platform {

using drawing::Viewport;

class Painter;

// Draws a world on an SDL renderer: the window's or the off-screen software one. The logical
// screen is scaled to the output and letterboxed. Reads the world, never changes it.
class Renderer {
public:
    // `frame`: the surface a software renderer draws on, when it is one of ours (make_frame_surface);
    // shapes are then written into it directly.
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* frame = nullptr);

    void draw(engine::World& world, int out_w, int out_h);

    TextCache& text() { return text_; }
    const Viewport& viewport() const { return viewport_; }

private:
    void scan(engine::World& world);
    void draw_world(Painter& p, engine::World& world, const engine::Camera& cam);
    void draw_flights(Painter& p, engine::World& world, const engine::Camera* cam);

    SDL_Renderer* sdl_;
    SDL_Surface* frame_;
    TextCache text_;
    Tweens tweens_;
    Viewport viewport_;

    // What this frame draws, gathered in one pass over the objects.
    struct SpriteItem {
        int layer;
        std::size_t order;
        const engine::GameObject* object;
    };
    std::vector<SpriteItem> sprites_;
    std::vector<const engine::GameObject*> world_labels_;
    std::vector<const engine::GameObject*> world_bars_;
    std::vector<const engine::GameObject*> effects_;
};

}  // namespace platform
