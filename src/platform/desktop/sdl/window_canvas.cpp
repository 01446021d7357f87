#include "platform/desktop/sdl/window_canvas.h"

#include <SDL_syswm.h>

#include <cstring>
#include <string>

#include "engine/log.h"
#include "engine/world.h"

namespace platform {

namespace {

using GetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int kGlRenderer = 0x1F01;

// Mesa's CPU rasterisers, which are not worth their memory for flat shapes.
bool software_gl() {
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (get == nullptr) return false;
    const auto* name = reinterpret_cast<const char*>(get(kGlRenderer));
    if (name == nullptr) return false;
    return std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
           std::strstr(name, "Software Rasterizer") != nullptr;
}

}  // namespace

bool display_lacks_gpu(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(EMPIRE_HAS_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    int op = 0, ev = 0, err = 0;
    Display* d = info.info.x11.display;
    const bool dri3 = XQueryExtension(d, "DRI3", &op, &ev, &err) != 0;
    const bool dri2 = XQueryExtension(d, "DRI2", &op, &ev, &err) != 0;
    return !dri3 && !dri2;
#else
    (void)window;
    return false;
#endif
}

WindowCanvas::WindowCanvas(SDL_Window* window, engine::Log& log) : window_(window), log_(log) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool asked_software = driver != nullptr && std::strcmp(driver, "software") == 0;
    if (!asked_software && !display_lacks_gpu(window_) && open_accelerated()) return;
    if (!open_software()) log_.error(std::string("Cannot draw in the window: ") + SDL_GetError());
}

bool WindowCanvas::open_accelerated() {
    sdl_.reset(SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED));
    if (!sdl_) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_.get(), &info);
    if (info.name != nullptr && std::strncmp(info.name, "opengl", 6) == 0 && software_gl()) {
        sdl_.reset();
        return false;
    }
    accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    painter_ = std::make_unique<SdlPainter>(sdl_.get());
    kept_ = std::make_unique<KeptFrame>(sdl_.get());
    return true;
}

bool WindowCanvas::open_software() {
    kept_.reset();
    painter_.reset();
    sdl_.reset();
    accelerated_ = false;
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_ == nullptr) return false;
    sdl_.reset(SDL_CreateSoftwareRenderer(surface_));
    if (!sdl_) return false;
    painter_ = std::make_unique<SdlPainter>(sdl_.get(), surface_);
    return true;
}

void WindowCanvas::resized() {
    if (!accelerated_ && painter_ != nullptr) open_software();
    pictured_ = false;  // a new surface holds nothing until the next frame draws it whole
    renderer_.forget_picture();
}

void WindowCanvas::exposed() {
    // The GPU's back buffer holds nothing once presented, but the kept picture does; the software
    // surface keeps its pixels and only needs showing again.
    if (kept_ != nullptr) {
        if (kept_->keeping()) {
            kept_->show_again();
        } else {
            renderer_.forget_picture();
        }
    } else if (surface_ != nullptr && pictured_) {
        // Before the first frame there is nothing to show again: showing the blank surface would
        // only keep that frame waiting (a whole window of pixels to the display, then a sync).
        SDL_UpdateWindowSurface(window_);
    }
}

void WindowCanvas::lost() {
    if (kept_ != nullptr) kept_->lost();
    renderer_.forget_picture();
}

drawing::PictureChange WindowCanvas::look(const engine::World& world) {
    if (painter_ == nullptr) return {};
    return renderer_.look(world, *painter_);
}

bool WindowCanvas::draw(engine::World& world, bool draw) {
    if (painter_ == nullptr) return false;
    // A frame like the last one is not drawn again: an idle game costs next to nothing. On the
    // GPU what changed is drawn into the kept picture, which is then shown whole.
    if (kept_ != nullptr) {
        if (!kept_->draw(renderer_, *painter_, world, draw)) return false;
        SDL_RenderPresent(sdl_.get());
        return true;
    }
    // The window's own pixels stay: only what changed is drawn again and shown.
    if (!renderer_.show(world, *painter_, &damaged_, draw)) return false;
    SDL_RenderFlush(sdl_.get());
    shown_.clear();
    for (const drawing::PixelRect& r : damaged_) shown_.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    SDL_UpdateWindowSurfaceRects(window_, shown_.data(), static_cast<int>(shown_.size()));
    pictured_ = true;
    return true;
}

}  // namespace platform
