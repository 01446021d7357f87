// The window draws a frame only when it would differ from the one it shows, and then only where it
// differs (the rectangles of the shapes that changed). Along a road through
// the real game (an idle stretch, a harvest with its flying coins, a barracks' glide and its upgrade
// menu, the map and back, the harvested field's countdown), the picture kept that way must equal a full repaint of the same state
// after every frame, pixel for pixel; and the idle stretch must draw nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input.h"
#include "game/rules/keys.h"
#include "drawing/renderer.h"
#include "frontend/frame_pace.h"
#include "platform/desktop/sdl/kept_frame.h"
#include "platform/desktop/sdl/png_file.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/sdl_painter.h"
#include "scenes/register_scenes.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Half the game's logical screen: every shape and text still drawn, at a quarter of the cost.
constexpr int kW = 640, kH = 360;

struct Output {
    // `direct`: the painter writes the surface's pixels itself, as the window's software path
    // does; else through the SDL renderer, as on the GPU.
    explicit Output(bool direct = true, int w = kW, int h = kH)
        : surface(platform::make_frame_surface(w, h)), painter(sdl.get(), direct ? surface.get() : nullptr) {}
    platform::SurfacePtr surface;
    platform::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    platform::SdlPainter painter;
    drawing::Renderer renderer;
};

struct DrawnChanges : ::testing::Test {
    testing_support::TestWorld t;
    explicit DrawnChanges(bool direct = true, int w = kW, int h = kH) : kept(direct, w, h), full(direct, w, h) {}
    Output kept;  // drawn only when something changed
    Output full;  // drawn whole every frame
    // When set, `kept` draws as the GPU path does: into a kept target texture, copied out whole.
    std::unique_ptr<platform::KeptFrame> target;
    int frames = 0;
    int drawn = 0;
    int partly = 0;  // frames drawn again only where they changed
    std::vector<drawing::PixelRect> damaged;

    void SetUp() override {
        t.store.set_int(game::keys::kRemoveCreateUsername, 1);
        t.store.set_int(game::keys::kHasSeenMessage, 1);
        t.store.set_int(game::keys::kStarterPackGiven, 1);
        t.store.set_float(game::keys::kTotalWeat, 5000);
        t.store.set_float(game::keys::kTotalWood, 5000);
        t.store.set_int(game::keys::kWeatReady, 1);
        t.store.set_int(game::keys::kWoodReady, 1);
        scenes::register_scenes(t.w());
        t.w().load_scene(std::string(scenes::kMainMenuScene));
    }

    // Pixels that differ between the kept picture and a full repaint.
    int differing_pixels() {
        SDL_RenderFlush(kept.sdl.get());
        SDL_RenderFlush(full.sdl.get());
        int n = 0;
        const int w = kept.surface->w, h = kept.surface->h;
        for (int y = 0; y < h; ++y) {
            const auto* a = static_cast<const Uint32*>(kept.surface->pixels) + y * kept.surface->pitch / 4;
            const auto* b = static_cast<const Uint32*>(full.surface->pixels) + y * full.surface->pitch / 4;
            if (std::memcmp(a, b, static_cast<std::size_t>(w) * sizeof(Uint32)) == 0) continue;
            for (int x = 0; x < w; ++x) n += (a[x] & 0xffffff) != (b[x] & 0xffffff) ? 1 : 0;
        }
        return n;
    }
    // After each frame, both outputs draw the state; the kept one must show the full repaint.
    void check() {
        ++frames;
        if (target != nullptr) {
            drawn += target->draw(kept.renderer, kept.painter, t.w()) ? 1 : 0;
        } else if (kept.renderer.draw_changes(t.w(), kept.painter, &damaged)) {
            ++drawn;
            const drawing::PixelRect whole{0, 0, kW, kH};
            partly += damaged.size() == 1 && damaged.front() == whole ? 0 : 1;
        }
        full.renderer.draw(t.w(), full.painter);
        ASSERT_EQ(differing_pixels(), 0) << "frame " << frames << " in " << t.w().scene_name();
    }
    void run(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) {
            t.frames(1, dt);
            check();
        }
    }
    Vec2 screen_point(const std::string& path) {
        GameObject* o = t.w().find_path(path);
        if (o == nullptr) throw std::runtime_error("no object " + path);
        if (engine::on_screen(*o)) return engine::screen_rect(*o).center();
        const engine::Camera* cam = t.w().input().active_camera();
        const engine::Vec3 p = o->position();
        return cam->world_to_screen({p.x, p.y}, t.w().screen_size());
    }
    // Harvest, a glide and a menu, the map and back, a countdown.
    void road() {
        run(30);  // the main menu hands over to the game scene, which settles
        ASSERT_FALSE(HasFatalFailure());

        const int before = drawn;
        run(20);
        EXPECT_EQ(drawn, before) << "an idle game drew frames";
        // The output loses its pixels (the GPU's targets reset): the next frame brings them back.
        if (target != nullptr) {
            target->lost();
        } else {
            kept.renderer.forget_picture();
        }
        SDL_FillRect(kept.surface.get(), nullptr, 0);
        run(1);

        tap("Empire/WheatField/Crop", 35);
        tap("Empire/Tenkaido", 30);
        tap("Empire/Tenkaido/Buttons/UpgradeButton", 15);
        tap("Canvas/TenkaidoUpgradeMenu/CloseButton", 15);
        tap("Canvas/BottomBar/MapButton", 20);
        tap("Canvas/BottomBar/EmpireButton", 20);
        run(4, 1.0);  // the field's countdown, a new text of the same size each second
        EXPECT_GT(drawn, before + 20) << "the road changed the picture";
        EXPECT_LT(drawn, frames) << "every frame was drawn";
    }
    void tap(const std::string& path, int then) {
        t.tap_at(screen_point(path));
        check();
        run(then);
    }
};

TEST_F(DrawnChanges, EveryFrameShowsWhatAFullRepaintShows) {
    road();
    EXPECT_GT(partly, 20) << "no changed frame was drawn in part only";
}

// The GPU path's picture, kept in a target texture between frames (the software renderer has
// them too): drawn into only where the frame changed, it still shows a full repaint.
struct KeptInATexture : DrawnChanges {
    KeptInATexture() : DrawnChanges(false) { target = std::make_unique<platform::KeptFrame>(kept.sdl.get()); }
};

TEST_F(KeptInATexture, EveryFrameShowsWhatAFullRepaintShows) {
    road();
    EXPECT_TRUE(target->keeping()) << "no target texture was made";
}

// The frames as the window's loop paces them (frontend::FramePace), at the game's full size: the
// game steps when the pace says, and a frame is drawn only when it can be seen to change. Each
// frame drawn must show what a full repaint of the state shows at that moment, pixel for pixel.
struct PacedFrames : DrawnChanges {
    PacedFrames() : DrawnChanges(true, 1280, 720) {}
    frontend::FramePace pace;
    double now = 0, next_at = 0, until = 0;  // the loop's clock, its next frame, the end of the run
    bool input = false;
    int wakes = 0, paced_drawn = 0;

    // The loop's frames for `seconds` more.
    void paced(double seconds) {
        until += seconds;
        while (next_at <= until && !HasFatalFailure()) {
            const double dt = next_at - now;
            now = next_at;
            t.frames(1, dt);
            ++wakes;
            const drawing::PictureChange change = kept.renderer.look(t.w(), kept.painter);
            if (kept.renderer.show(t.w(), kept.painter, &damaged, pace.draw(now, input, change))) {
                ++paced_drawn;
                full.renderer.draw(t.w(), full.painter);
                ASSERT_EQ(differing_pixels(), 0) << "the frame drawn at " << now << " s";
            }
            input = false;
            next_at = pace.next(now, 1.0 / 60, t.w().next_change_in()).at;
        }
    }
    // A tap, and the frame it wakes at once.
    void paced_tap(const std::string& path) {
        const Vec2 at = screen_point(path);
        t.w().input().pointer_down(0, at, false);
        t.w().input().pointer_up(0, at);
        input = true;
        next_at = now;
        paced(0);
    }
    struct Counted {
        int wakes, drawn;
    };
    Counted count(double seconds) {
        const int w = wakes, d = paced_drawn;
        paced(seconds);
        return {wakes - w, paced_drawn - d};
    }
};

TEST_F(PacedFrames, DrawWhatAFullRepaintShowsAtMostTenTimesASecondWhileFieldsRegrow) {
    paced(3);  // the main menu hands over to the game scene, which settles
    paced_tap("Empire/WheatField/Crop");
    paced_tap("Empire/WoodField/Crop");
    paced(3);  // the harvest's icons fly to their counters
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(t.store.get_int(game::keys::kWeatReady, -1), 0) << "the wheat was not harvested";
    ASSERT_EQ(t.store.get_int(game::keys::kWoodReady, -1), 0) << "the wood was not harvested";
    // Both bars fill, both countdowns count down.
    const Counted regrowing = count(8);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LE(regrowing.drawn, 80) << "frames drawn in 8 s of both fields regrowing";
    EXPECT_GE(regrowing.drawn, 32) << "the countdowns' seconds and the bars' pixels were not all shown";
    EXPECT_LE(regrowing.wakes, 200) << "the loop's wake-ups in the same 8 s";
    // Both ripe again: the game stands still and the loop wakes about once a second.
    paced(10);
    ASSERT_EQ(t.store.get_int(game::keys::kWeatReady, -1), 1);
    const Counted still = count(10);
    EXPECT_LE(still.wakes, 12) << "the loop's wake-ups in 10 s of a still game";
    EXPECT_EQ(still.drawn, 0) << "frames drawn in 10 s of a still game";
}

}  // namespace
