#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "drawing/mute_button.h"
#include "engine/saturate.h"
#include "engine/world.h"
#include "platform/desktop/sdl/app_icon.h"
#include "frontend/app_lifecycle.h"
#include "frontend/frame_pace.h"
#include "platform/desktop/sdl/frontend.h"
#include "platform/desktop/sdl/input_mapper.h"
#include "platform/desktop/sdl/library_noise.h"
#include "platform/desktop/sdl/save_failed_dialog.h"
#include "platform/desktop/sdl/window_canvas.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/sound_player.h"

namespace platform {

namespace {

double frame_period(engine::World& world) {
    const int rate = world.settings().target_frame_rate;
    return 1.0 / (rate > 0 ? std::clamp(rate, 1, 1000) : 60);
}

// SDL falls back on drivers that show nothing ("offscreen", "dummy") when no display answers;
// a game window there would run unseen. They count only when asked for by name.
bool invisible_driver(std::string* why) {
    const char* name = SDL_GetCurrentVideoDriver();
    if (name == nullptr) return false;
    const std::string driver = name;
    if (driver != "offscreen" && driver != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && driver == asked) return false;
    if (why != nullptr) *why = "no display was found (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
    return true;
}

// Set before SDL's video starts, whichever of the display check and the window starts it.
void set_hints() {
    // Touch and mouse stay apart: the mouse is not a touch, and a touch is not a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_APP_NAME, "Empire");
    // A window drawn in software writes its own pixels; SDL must not put a GL texture behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

bool display_available(std::string* why) {
    quiet_library_noise();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return !invisible_driver(why);
    set_hints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why != nullptr) *why = std::string("no display could be opened (") + SDL_GetError() + ")";
        return false;
    }
    if (invisible_driver(why)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Left running for the window: starting the video again costs as much as the first time
    // (the connection to the display), and the window's first frame would wait for it.
    return true;
}

int run_window(engine::World& world, const PlayOptions& options) {
    quiet_library_noise();
    set_hints();
    // SDL turns SIGINT and SIGTERM into a quit event, so they end the game like closing the window.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        world.log().error(std::string("Cannot open the window: ") + SDL_GetError());
        return 1;
    }
    if (std::string why; invisible_driver(&why)) {
        world.log().error("Cannot open the window: " + why);
        SDL_Quit();
        return 1;
    }
    int code = 0;
    {
        WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(320, options.width), std::max(180, options.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        std::unique_ptr<WindowCanvas> canvas;
        if (window) {
            SDL_SetWindowMinimumSize(window.get(), 320, 180);
            if (SurfacePtr icon = make_app_icon(64)) SDL_SetWindowIcon(window.get(), icon.get());
            canvas = std::make_unique<WindowCanvas>(window.get(), world.log());
        }
        if (!window || !canvas->ok()) {
            world.log().error(std::string("Cannot open the window: ") + SDL_GetError());
            code = 1;
        } else {
            SDL_StopTextInput();
            // Opened once the first frame is out: opening the audio device takes a while, and the
            // sounds of that frame are played a moment later.
            std::optional<SoundPlayer> sound;
            // The world the window plays; a save imported by a dropped file brings a new one.
            engine::World* current = &world;
            std::optional<InputMapper> input(std::in_place, *current);
            std::optional<frontend::AppLifecycle> life(std::in_place, *current);
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window.get(), &ww, &wh);
            input->set_window_size(ww, wh);

            const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
            auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
            double last = now();
            double next = last;
            frontend::FramePace pace;
            bool running = true;
            while (running) {
                SDL_Event e;
                bool came = false;
                while (SDL_PollEvent(&e) != 0) {
                    came = true;
                    if (e.type == SDL_QUIT) {
                        running = false;
                    } else if (e.type == SDL_WINDOWEVENT) {
                        switch (e.window.event) {
                            case SDL_WINDOWEVENT_MINIMIZED:
                            case SDL_WINDOWEVENT_HIDDEN: life->hidden(); break;
                            case SDL_WINDOWEVENT_RESTORED:
                            case SDL_WINDOWEVENT_SHOWN:
                            case SDL_WINDOWEVENT_MAXIMIZED:
                                if (life->minimised() && life->shown()) last = next = now();
                                break;
                            case SDL_WINDOWEVENT_FOCUS_GAINED: life->focus(true); break;
                            case SDL_WINDOWEVENT_FOCUS_LOST: life->focus(false); break;
                            case SDL_WINDOWEVENT_EXPOSED: canvas->exposed(); break;
                            case SDL_WINDOWEVENT_SIZE_CHANGED:
                                SDL_GetWindowSize(window.get(), &ww, &wh);
                                input->set_window_size(ww, wh);
                                canvas->resized();
                                break;
                            default: break;
                        }
                    } else if (e.type == SDL_DROPFILE) {
                        const std::string file = e.drop.file != nullptr ? e.drop.file : "";
                        SDL_free(e.drop.file);
                        engine::World* replacement = options.file_dropped ? options.file_dropped(file) : current;
                        if (replacement != nullptr && replacement != current) {
                            current = replacement;
                            input.emplace(*current);
                            input->set_window_size(ww, wh);
                            life.emplace(*current);
                            last = next = now();
                        }
                    } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                        canvas->lost();  // what the GPU held is gone: the next frame is drawn
                    } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
                        life->hidden();
                    } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
                        if (life->shown()) last = next = now();
                    } else {
                        input->handle(e);
                    }
                }
                if (!running) break;
                const bool unseen = life->minimised();
                if (unseen && !current->settings().run_in_background) {
                    // No frames while minimised: wait for the window to come back.
                    SDL_WaitEventTimeout(nullptr, 100);
                    last = next = now();
                    continue;
                }
                const double t = now();
                // A long stall (a debugger, a suspended machine) is not one giant step of game time.
                const double dt = std::clamp(t - last, 0.0, 1.0);
                last = t;
                current->frame(dt);
                input->sync_text_input();
                // Nobody sees a minimised or hidden window: the game steps, nothing is drawn.
                // Unseen, the game keeps stepping at its rate: its picture says nothing then.
                const bool changed = unseen || canvas->draw(*current);
                pace.frame_done(t, changed || came);
                if (!sound) {
                    sound.emplace();
                    if (!sound->has_device()) {
                        current->log().info("No sound device: the game plays without sound (" + sound->problem() + ")");
                    }
                }
                sound->update(*current, drawing::is_muted(current->store()));

                const double period = pace.period(t, frame_period(*current));
                next += period;
                const double after = now();
                if (next < after - period) next = after;  // fell behind: do not race to catch up
                const double wait = next - after;
                if (wait <= 0.0005) continue;
                const Uint32 ms = engine::saturating_cast<Uint32>(wait * 1000);
                if (!pace.still(t)) {
                    SDL_Delay(ms);
                } else if (SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) != 0) {
                    next = now();  // input ends the stillness: its frame runs now
                }
            }
            current->quit();
            if (options.flush && !flush_before_closing(window.get(), options.flush)) code = 1;
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace platform
