// Drawing a frame with the software renderer at 1280x720, as `empire screenshot` and a machine
// without a GPU do. Run a release build:
//   build/release/bench/render_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "drawing/renderer.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/memory_store.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/rules/keys.h"
#include "game_saves.h"
#include "platform/desktop/sdl/png_file.h"
#include "platform/desktop/sdl/sdl_handles.h"
#include "platform/desktop/sdl/sdl_painter.h"
#include "scenes/register_scenes.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;

// A drawing target in memory, with no window. The member order matters: the software renderer is
// made on the surface, and the painter takes both, so each must be declared after what it uses.
// Destruction runs in reverse, which lets go of the SDL renderer before its surface.
struct Frame {
    platform::SurfacePtr surface = platform::make_frame_surface(1280, 720);
    platform::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
    platform::SdlPainter painter{sdl.get(), surface.get()};
    drawing::Renderer renderer;
    void draw(engine::World& world) { renderer.draw(world, painter); }
};

// The world is built from the other three members, so it is declared last and destroyed first. The
// store starts empty: a benchmark that needs a save writes it before loading a scene.
struct Game {
    engine::MemoryStore store;
    engine::ManualClock clock;
    engine::Log log;
    engine::World world{store, clock, log};
};

// Makes a UI box under `parent`. The anchor doubles as the pivot, so `at` is the offset between
// matching points of the two boxes: anchor {1, 1} with {-10, -10} sets the close button's top
// right corner 10 in and 10 down from the panel's.
GameObject& box(engine::World& w, GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at,
                engine::Vec2 size) {
    GameObject& o = w.create(name, &parent);
    auto& b = o.add<engine::RectBox>();
    b.anchor = anchor;
    b.pivot = anchor;
    b.anchored_position = at;
    b.size = size;
    return o;
}

// Busier than the game's empire view: fields, ten buildings, forty trees, labels with timers over
// them, a full top and bottom bar and an open menu with a slider, a text field and bars.
void build_busy(engine::World& w) {
    GameObject& cam = w.create("Main Camera");
    cam.add<engine::Camera>().view_height = 18;
    cam.add<engine::TouchCameraController>();
    // Places a sprite in world units and returns the object, so that a building can be the parent
    // of its labels.
    auto sprite = [&](const std::string& name, float x, float y, float sx, float sy, Color c, Shape s, int layer) {
        GameObject& o = w.create(name);
        o.set_local_position({x, y, 0});
        auto& sp = o.add<engine::Sprite>();
        sp.size = {sx, sy};
        sp.color = c;
        sp.shape = s;
        sp.layer = layer;
        return &o;
    };
    sprite("Path", 0, -1, 30, 1.2f, {0.86f, 0.76f, 0.55f, 1}, Shape::rounded, 0);
    sprite("WheatField", -9, 4, 7, 4, {0.95f, 0.78f, 0.25f, 1}, Shape::field, 1);
    sprite("WoodField", 9, 4, 7, 4, {0.15f, 0.4f, 0.19f, 1}, Shape::field, 1);
    for (int i = 0; i < 10; ++i) {
        // Centres run from x = -13.5 to 13.5 in steps of 3, which leaves 0.4 between buildings 2.6
        // wide. Even ones are castles, odd ones houses.
        GameObject* b = sprite("Building" + std::to_string(i), -13.5f + i * 3, -4, 2.6f, 2.6f,
                               {0.3f + 0.05f * i, 0.3f, 0.6f, 1}, i % 2 == 0 ? Shape::castle : Shape::house, 2);
        GameObject& level = w.create("Level", b);
        level.set_local_position({0, 1.8f, 0});
        auto& l = level.add<engine::Label>();
        l.set_text("Level " + std::to_string(i + 1));
        l.font_size = 20;
        l.color = {1, 1, 1, 1};
        GameObject& timer = w.create("Timer", b);
        timer.set_local_position({0, -1.8f, 0});
        // The text has room for one digit, which holds while there are at most ten buildings.
        timer.add<engine::Label>().set_text("00:0" + std::to_string(i));
        auto& bar = timer.add<engine::ProgressBar>();
        bar.size = {2.4f, 0.25f};
        bar.offset = {0, -0.5f};
        // From empty on the first building to nine tenths on the last, so the bars differ in
        // length.
        bar.fraction = 0.1f * i;
    }
    for (int i = 0; i < 40; ++i) {
        // Two rows of twenty: i % 20 is the column, and i < 20 picks the upper row. Tree 25 stands
        // in column 5 of the lower row, at x = -7.5.
        sprite("Tree" + std::to_string(i), -16 + (i % 20) * 1.7f, i < 20 ? 7.5f : -7.8f, 1.4f, 1.8f,
               {0.12f, 0.33f, 0.15f, 1}, Shape::tree, 3);
    }
    GameObject& canvas = w.create("Canvas");
    canvas.add<engine::Canvas>();
    GameObject& top = box(w, canvas, "TopBar", {0.5f, 1}, {0, 0}, {1280, 64});
    top.add<engine::Image>().color = {0.25f, 0.16f, 0.1f, 0.94f};
    for (int i = 0; i < 4; ++i) {
        // Each counter is 200 wide at a pitch of 220; the last one ends at 880 of the bar's 1280.
        GameObject& pill = box(w, top, "Counter" + std::to_string(i), {0, 0.5f}, {20.0f + i * 220, 0}, {200, 44});
        pill.add<engine::Image>().color = {0.38f, 0.26f, 0.16f, 1};
        GameObject& icon = box(w, pill, "Icon", {0, 0.5f}, {4, 0}, {36, 36});
        icon.add<engine::Image>().picture = i == 0 ? "wheat" : i == 1 ? "wood" : i == 2 ? "power" : "player";
        GameObject& text = box(w, pill, "Value", {0, 0.5f}, {48, 0}, {140, 40});
        text.add<engine::Label>().set_text(std::to_string(1000 * (i + 1)) + ".00K");
    }
    GameObject& bottom = box(w, canvas, "BottomBar", {0.5f, 0}, {0, 0}, {1280, 84});
    bottom.add<engine::Image>().color = {0.25f, 0.16f, 0.1f, 0.94f};
    const char* names[] = {"Empire", "Map", "Leaderboard", "Inventory", "Shop"};
    for (int i = 0; i < 5; ++i) {
        // Five buttons 220 wide at a pitch of 245 end at 1240, leaving 40 free at both ends of the
        // bar.
        GameObject& b = box(w, bottom, names[i], {0, 0.5f}, {40.0f + i * 245, 0}, {220, 64});
        b.add<engine::Image>().color = {0.45f, 0.31f, 0.19f, 1};
        b.add<engine::Button>();
        GameObject& t = box(w, b, "Text", {0.5f, 0.5f}, {0, 0}, {220, 64});
        t.add<engine::Label>().set_text(names[i]);
    }
    GameObject& panel = box(w, canvas, "UpgradeMenu", {0.5f, 0.5f}, {0, 0}, {640, 420});
    panel.add<engine::PanelGroup>();
    panel.add<engine::Image>().color = {1, 0.96f, 0.88f, 1};
    for (int i = 0; i < 8; ++i) {
        // Rows hang from the panel's top left corner, each 36 below the one before: row 0 at -30,
        // row 7 at -282.
        GameObject& row = box(w, panel, "Row" + std::to_string(i), {0, 1}, {30, -30.0f - i * 36}, {580, 32});
        row.add<engine::Label>().set_text("Figure " + std::to_string(i) + ": " + std::to_string(i * 37));
        row.get<engine::Label>()->align = engine::TextAlign::left;
    }
    GameObject& slider = box(w, panel, "Slider", {0.5f, 0}, {0, 110}, {400, 30});
    slider.add<engine::Slider>().max_value = 10;
    GameObject& field = box(w, panel, "Field", {0.5f, 0}, {0, 60}, {400, 44});
    field.add<engine::TextField>().placeholder = "Enter a name";
    GameObject& close = box(w, panel, "CloseButton", {1, 1}, {-10, -10}, {44, 44});
    close.add<engine::Image>().picture = "close";
    close.add<engine::Button>();
}

// Times whole-frame draws of a world that is not stepped, so every iteration draws the same state.
// The frame is made anew for each run, hence the untimed draws before the loop.
void draw_loop(benchmark::State& state, engine::World& world) {
    Frame f;
    for (int i = 0; i < 3; ++i) f.draw(world);  // fonts and texts warm
    for (auto _ : state) {
        f.draw(world);
        // SDL may queue drawing commands until a flush. Presenting flushes them, so their cost
        // falls inside the timed loop.
        SDL_RenderPresent(f.sdl.get());
    }
}

void BM_DrawBusyScene(benchmark::State& state) {
    Game g;
    build_busy(g.world);
    // One step before the drawing starts; after it the world stands still.
    g.world.frame(1.0 / 60);
    draw_loop(state, g.world);
}
BENCHMARK(BM_DrawBusyScene)->Unit(benchmark::kMillisecond);

// The game scene as a returning player sees it: both fields regrowing with their timers, the
// six buildings with their levels, the top and bottom bars.
void game_scene(Game& g) {
    // The values are set before the load, so the scenes find them from their first frame.
    g.store.set_int(game::keys::kRemoveCreateUsername, 1);
    g.store.set_int(game::keys::kHasSeenMessage, 1);
    g.store.set_string(game::keys::kUsername, "Unknown Kaido");
    g.store.set_float(game::keys::kTotalWeat, 12345);
    g.store.set_float(game::keys::kTotalWood, 6789);
    scenes::register_scenes(g.world);
    g.world.load_scene(std::string(scenes::kMainMenuScene));
    // Half a second of game time, with the clock and the world moved by the same step. The load
    // above names the main menu scene, so these frames are also the time the world has to move on
    // from it.
    for (int i = 0; i < 30; ++i) {
        g.clock.advance_seconds(1.0 / 60);
        g.world.frame(1.0 / 60);
    }
}

void BM_DrawGameScene(benchmark::State& state) {
    Game g;
    game_scene(g);
    // Shows in the report which scene was really drawn after those frames.
    state.SetLabel(g.world.scene_name());
    draw_loop(state, g.world);
}
BENCHMARK(BM_DrawGameScene)->Unit(benchmark::kMillisecond);

// The window's frame when nothing changed: finding that out is all it costs.
void BM_UnchangedGameScene(benchmark::State& state) {
    Game g;
    game_scene(g);
    Frame f;
    // The first call has no earlier picture to compare with, so it is made outside the timed loop.
    f.renderer.draw_changes(g.world, f.painter);
    int drawn = 0;
    // Counts the calls that did draw. With a world that stands still it should stay at 0; any
    // other figure means the time includes drawing.
    for (auto _ : state) drawn += f.renderer.draw_changes(g.world, f.painter) ? 1 : 0;
    state.counters["drawn"] = drawn;
}
BENCHMARK(BM_UnchangedGameScene)->Unit(benchmark::kMicrosecond);

// The window's frame once a second with every upgrade and training countdown running: only the
// parts of the frame whose texts and bars changed are drawn again (the frame step is not timed).
void BM_CountdownTickGameScene(benchmark::State& state) {
    Game g;
    bench::mid_game(g.store);
    bench::all_running(g.store, g.clock.utc_now());
    scenes::register_scenes(g.world);
    g.world.load_scene(std::string(scenes::kGameScene));
    // About 3.6 s of game time (200 / 55), to get past the scene's start-up before anything is
    // measured.
    for (int i = 0; i < 200; ++i) {
        g.clock.advance_seconds(1.0 / 55);
        g.world.frame(1.0 / 55);
    }
    Frame f;
    std::vector<drawing::PixelRect> damaged;
    // Draws the first full picture untimed, so the loop meets only the changes of each tick.
    f.renderer.draw_changes(g.world, f.painter, &damaged);
    long pixels = 0;
    int drawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A whole second per iteration, on the clock and in the step alike, so that countdowns
        // shown in seconds have a new text each time.
        g.clock.advance_seconds(1.0);
        g.world.frame(1.0);
        state.ResumeTiming();
        // Arg 0: the whole frame drawn again on a change, for comparison.
        if (!f.renderer.draw_changes(g.world, f.painter, state.range(0) != 0 ? &damaged : nullptr)) continue;
        // No list was passed in this case, so `damaged` still holds older rectangles. It is set to
        // the full frame to count 1280 x 720 = 921'600 pixels.
        if (state.range(0) == 0) damaged = {{0, 0, 1280, 720}};
        ++drawn;
        // Areas are simply added up, so a pixel covered by two rectangles would count twice.
        for (const drawing::PixelRect& r : damaged) pixels += r.area();
    }
    state.counters["drawn"] = static_cast<double>(drawn);
    // The mean part of the frame drawn per iteration: 1 if all of it is drawn each time, 0.01 for
    // a single 128x72 patch. Iterations that drew nothing add no pixels but still count in the
    // divisor.
    state.counters["drawn_share"] = static_cast<double>(pixels) / (1280.0 * 720.0 * static_cast<double>(state.iterations()));
}
// The two cases run the same ticks and differ in whether a rectangle list is passed to
// draw_changes.
BENCHMARK(BM_CountdownTickGameScene)->ArgName("in_part")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so it stands outside the unnamed namespace. It also reads the --benchmark_ flags.
BENCHMARK_MAIN();
