// The game scene's frame step, headless: every component, sequence and label of the real scene,
// on the in-memory store and a manual clock. Idle (nothing running) and busy (all six upgrades and
// all four training orders running), plus the scene's start-up from a mid-game save.
//
//   cmake --preset release && cmake --build --preset release --target frame_bench
//   build/release/bench/frame_bench
//
// A counting operator new reports the heap allocations of the measured frames.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/memory_store.h"
#include "engine/world.h"
#include "game/inventory/inventory.h"
#include "game_saves.h"
#include "scenes/register_scenes.h"

namespace {
// Heap allocations since the program began; the bench is single-threaded.
std::size_t g_allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kFrame = 1.0 / 55;

struct Game {
    engine::MemoryStore store;
    engine::ManualClock clock;
    engine::Log log;
    std::unique_ptr<engine::World> world;

    explicit Game(bool busy, int items = 0) {
        bench::mid_game(store);
        if (busy) bench::all_running(store, clock.utc_now());
        if (items > 0) bench::many_items(store, items);
        store.set_log(&log);
        world = std::make_unique<engine::World>(store, clock, log);
        scenes::register_scenes(*world);
        world->load_scene(std::string(scenes::kGameScene));
        // Past start-up, the first leaderboard build and the trackers' first checks.
        for (int i = 0; i < 200; ++i) frame();
    }
    void frame() {
        clock.advance_seconds(kFrame);
        world->frame(kFrame);
    }
};

void run_frames(benchmark::State& state, bool busy, int items = 0) {
    Game g(busy, items);
    std::size_t allocations = 0;
    std::size_t allocating_frames = 0;
    for (auto _ : state) {
        const std::size_t before = g_allocations;
        g.frame();
        const std::size_t made = g_allocations - before;
        allocations += made;
        allocating_frames += made > 0 ? 1 : 0;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocating_frames);
    state.counters["errors"] = static_cast<double>(g.log.count("is not set"));
}

void BM_FrameIdle(benchmark::State& state) { run_frames(state, false); }
void BM_FrameBusy(benchmark::State& state) { run_frames(state, true); }
// The idle step of a player holding state.range(0) kinds of item.
void BM_FrameIdleItems(benchmark::State& state) { run_frames(state, false, static_cast<int>(state.range(0))); }

// Each iteration builds the game scene on a copy of `prepared` and times its load and first frame.
void time_startups(benchmark::State& state, const engine::MemoryStore& prepared, engine::ManualClock& clock) {
    for (auto _ : state) {
        engine::MemoryStore store = prepared;
        engine::Log log;
        store.set_log(&log);
        auto world = std::make_unique<engine::World>(store, clock, log);
        scenes::register_scenes(*world);
        const auto t0 = std::chrono::steady_clock::now();
        world->load_scene(std::string(scenes::kGameScene));
        world->frame(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        benchmark::DoNotOptimize(world->objects().size());
        world.reset();
    }
}

// The scene's start-up (as BM_StartupMidGame, nothing running) with state.range(0) kinds of item.
void BM_StartupItems(benchmark::State& state) {
    engine::ManualClock clock;
    engine::MemoryStore prepared;
    bench::mid_game(prepared);
    bench::many_items(prepared, static_cast<int>(state.range(0)));
    time_startups(state, prepared, clock);
}

// One item rewarded (and the inventory saved) by a player holding state.range(0) kinds of item,
// on the in-memory store: what the game does, not what the disk does.
void BM_RewardItems(benchmark::State& state) {
    Game g(false, static_cast<int>(state.range(0)));
    game::Inventory* inventory = game::Inventory::Instance(*g.world);
    if (inventory == nullptr) {
        state.SkipWithError("no inventory in the scene");
        return;
    }
    std::int32_t item = 1;
    for (auto _ : state) {
        inventory->RewardItem(item);
        item = item % 12 + 1;
    }
}

// Building the scene on a mid-game save with two upgrades and an order running, through its
// creation and start hooks and the countdowns' restores: the first frame.
void BM_StartupMidGame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::MemoryStore prepared;
    bench::mid_game(prepared);
    bench::all_running(prepared, clock.utc_now());
    time_startups(state, prepared, clock);
}

}  // namespace

BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameBusy)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupMidGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameIdleItems)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupItems)->Arg(0)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RewardItems)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
