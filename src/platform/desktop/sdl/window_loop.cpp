#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "drawing/mute_button.h"
#include "engine/saturate.h"
#include "engine/world.h"
#include "platform/desktop/sdl/app_icon.h"
#include "platform/desktop/sdl/desktop_notices.h"
#include "frontend/app_lifecycle.h"
#include "frontend/frame_pace.h"
#include "platform/desktop/sdl/frontend.h"
#include "platform/desktop/sdl/input_mapper.h"
#include "platform/desktop/sdl/library_noise.h"
#include "platform/desktop/sdl/save_failed_dialog.h"
#include "platform/desktop/sdl/window_keeper.h"
#include "platform/desktop/sdl/display_scale.h"
#include "platform/desktop/sdl/frame_events.h"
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

namespace {

// SDL started with its video on a display that shows the window; the reason logged otherwise.
bool start_video(engine::Log& log) {
    quiet_library_noise();
    set_hints();
    // SDL turns SIGINT and SIGTERM into a quit event, so they end the game like closing the window.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log.error(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    if (std::string why; invisible_driver(&why)) {
        log.error("Cannot open the window: " + why);
        SDL_Quit();
        return false;
    }
    return true;
}

// The window and what draws into it; both empty (and the reason logged) when either failed.
struct OpenWindow {
    WindowPtr window;
    std::unique_ptr<WindowCanvas> canvas;
};

// Where the last game left it (on a display there is now), fullscreen if it was.
OpenWindow open_window(const PlayOptions& options, const engine::PreferenceStore& store, engine::Log& log) {
    OpenWindow w;
    const WindowPlacement at = opening_placement(store, std::max(kMinWindowWidth, options.width),
                                                 std::max(kMinWindowHeight, options.height));
    w.window.reset(SDL_CreateWindow(options.title.c_str(), at.x.value_or(SDL_WINDOWPOS_CENTERED),
                                    at.y.value_or(SDL_WINDOWPOS_CENTERED), at.w, at.h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (w.window) {
        SDL_SetWindowMinimumSize(w.window.get(), kMinWindowWidth, kMinWindowHeight);
        if (at.fullscreen) SDL_SetWindowFullscreen(w.window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (SurfacePtr icon = make_app_icon(64)) SDL_SetWindowIcon(w.window.get(), icon.get());
        w.canvas = std::make_unique<WindowCanvas>(w.window.get(), log);
    }
    if (!w.window || !w.canvas->ok()) {
        log.error(std::string("Cannot open the window: ") + SDL_GetError());
        return {};
    }
    return w;
}

// The frames of an open window: the world it plays (a save imported by a dropped file brings a
// new one) with its input and lifecycle, the frame clock and its pace, and the sound.
class WindowLoop {
public:
    WindowLoop(SDL_Window* window, WindowCanvas& canvas, engine::World& world, const PlayOptions& options)
        : window_(window), canvas_(canvas), options_(options), current_(&world), input_(std::in_place, world),
          life_(std::in_place, world), notices_(world.log(), [window] { come_forward(window); }),
          notifier_(std::in_place, notices_), freq_(static_cast<double>(SDL_GetPerformanceFrequency())) {
        SDL_GetWindowSize(window_, &ww_, &wh_);
        input_->set_window_size(ww_, wh_, display_css_per_pixel(window_));
        restart_clock();
    }

    // Frames until the window is closed, then the quit hooks of the world it played last.
    void run() {
        while (take_events()) {
            tell_finishes();
            if (wait_while_minimised()) continue;
            const double t = step_and_draw();
            play_sounds();
            if (options_.between_frames) play_on(options_.between_frames());
            wait_for_next_frame(t);
        }
        current_->quit();
    }

private:
    double now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / freq_; }

    // A click on a finish notification: minimised or hidden, the window comes back on top.
    static void come_forward(SDL_Window* window) {
        SDL_ShowWindow(window);
        SDL_RestoreWindow(window);
        SDL_RaiseWindow(window);
    }
    // Before the frame: what finished while the player looked elsewhere is told.
    void tell_finishes() {
        notices_.poll();
        notifier_->step(*current_, life_->in_front());
    }
    void restart_clock() { last_ = next_ = now(); }

    // The events waiting for this frame (a key press after its first waits for the next one);
    // false once the window is to close.
    bool take_events() {
        SDL_Event e;
        while (events_.poll(e)) handle(e);
        return running_;
    }

    void handle(SDL_Event& e) {
        came_ = true;
        if (keeper_.handle(e, current_->store())) return;
        if (e.type == SDL_QUIT) {
            running_ = false;
        } else if (e.type == SDL_WINDOWEVENT) {
            window_event(e.window);
        } else if (e.type == SDL_DROPFILE) {
            file_dropped(e.drop);
        } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            canvas_.lost();  // what the GPU held is gone: the next frame is drawn
        } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
            life_->hidden();
        } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
            if (life_->shown()) restart_clock();
        } else if (e.type == SDL_AUDIODEVICEADDED || e.type == SDL_AUDIODEVICEREMOVED) {
            if (sound_) sound_->device_changed(e.adevice);
        } else {
            input_->handle(e);
        }
    }

    void window_event(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: life_->hidden(); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (life_->minimised() && life_->shown()) restart_clock();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: life_->focus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: life_->focus(false); break;
            case SDL_WINDOWEVENT_EXPOSED: canvas_.exposed(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                SDL_GetWindowSize(window_, &ww_, &wh_);
                input_->set_window_size(ww_, wh_, display_css_per_pixel(window_));
                canvas_.resized();
                break;
            default: break;
        }
    }

    // A file dropped on the window is imported; a good one brings the world that plays on it.
    void file_dropped(SDL_DropEvent& e) {
        const std::string file = e.file != nullptr ? e.file : "";
        SDL_free(e.file);
        play_on(options_.file_dropped ? options_.file_dropped(file) : current_);
    }

    // The world a replaced save brought, with its own input and lifecycle.
    void play_on(engine::World* replacement) {
        if (replacement == nullptr || replacement == current_) return;
        current_ = replacement;
        keeper_.remember(current_->store());  // the imported save knows nothing of this window
        input_.emplace(*current_);
        input_->set_window_size(ww_, wh_, display_css_per_pixel(window_));
        life_.emplace(*current_);
        notifier_.emplace(notices_);
        restart_clock();
    }

    // No frames while minimised (unless the game runs in the background): true after waiting a
    // little for the window to come back.
    bool wait_while_minimised() {
        if (!life_->minimised() || current_->settings().run_in_background) return false;
        SDL_WaitEventTimeout(nullptr, 100);
        restart_clock();
        return true;
    }

    // One frame of the game, drawn when it can be seen to change, and then where it did; its time.
    double step_and_draw() {
        const bool unseen = life_->minimised();
        const double t = now();
        // A long stall (a debugger, a suspended machine) is not one giant step of game time; a
        // still game's sleep of a second (and a late wake from it) is none.
        const double dt = std::clamp(t - last_, 0.0, frontend::FramePace::kLongestStep);
        last_ = t;
        current_->frame(dt);
        events_.frame_ran();
        input_->sync_text_input();
        // Nobody sees a minimised or hidden window: the game steps, nothing is drawn.
        const drawing::PictureChange change = unseen ? drawing::PictureChange{} : canvas_.look(*current_);
        const bool draw = pace_.draw(t, came_, change);
        came_ = false;
        if (!unseen) canvas_.draw(*current_, draw);
        return t;
    }

    // Opened once the first frame is out: opening the audio device takes a while, and the sounds
    // of that frame are played a moment later.
    void play_sounds() {
        if (!sound_) {
            sound_.emplace();
            if (!sound_->has_device()) {
                current_->log().info("No sound device: the game plays without sound (" + sound_->problem() + ")");
            }
        }
        sound_->update(*current_, drawing::is_muted(current_->store()));
    }

    // Waits for the next frame on events: input runs it at once (while every frame runs, a
    // pointer's or finger's motion waits for the frame's turn, so a drag does not run a frame per
    // event), and asleep any event does.
    void wait_for_next_frame(double t) {
        const double period = frame_period(*current_);
        const frontend::FramePace::Wake wake = pace_.next(t, period, current_->next_change_in());
        const double after = now();
        if (wake.beat) {
            next_ += period;
            if (next_ < after - period) next_ = after;  // fell behind: do not race to catch up
        } else {
            next_ = wake.at;
        }
        for (;;) {
            const double wait = next_ - now();
            if (wait <= 0.0005) return;
            SDL_Event e;
            const int ms = engine::saturating_cast<int>(std::ceil(wait * 1000));
            if (SDL_WaitEventTimeout(&e, ms) == 0) continue;
            events_.took(e);
            handle(e);
            if (!running_ || !wake.beat || !motion(e)) break;
        }
        next_ = now();  // its frame runs now
    }

    static bool motion(const SDL_Event& e) {
        return e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERMOTION || e.type == SDL_MULTIGESTURE;
    }

    SDL_Window* window_;
    WindowCanvas& canvas_;
    const PlayOptions& options_;
    engine::World* current_;
    WindowKeeper keeper_{window_};
    FrameEvents events_;
    std::optional<InputMapper> input_;
    std::optional<frontend::AppLifecycle> life_;
    DesktopNotices notices_;
    std::optional<game::FinishNotifier> notifier_;
    std::optional<SoundPlayer> sound_;
    frontend::FramePace pace_;
    double freq_;
    double last_ = 0, next_ = 0;
    int ww_ = 0, wh_ = 0;
    bool came_ = false;  // input or another event reached this frame
    bool running_ = true;
};

}  // namespace

int run_window(engine::World& world, const PlayOptions& options) {
    if (!start_video(world.log())) return 1;
    int code = 0;
    {
        OpenWindow w = open_window(options, world.store(), world.log());
        if (!w.window) {
            code = 1;
        } else {
            SDL_StopTextInput();
            WindowLoop loop(w.window.get(), *w.canvas, world, options);
            loop.run();
            if (options.flush && !flush_before_closing(w.window.get(), options.flush)) code = 1;
        }
    }
    SDL_Quit();
    return code;
}

}  // namespace platform
