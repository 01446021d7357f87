// What a frame's commit and a flush of the save cost, beside what the usual alternatives cost on
// the same disk: a preference file rewritten whole (write, fsync, rename), and the floor of any
// durable write, one 4 KiB write + fsync.
//
// Moving a save: `export-save` and `import-save` of stores of 10k and 100k keys, so that their
// growth with the number of keys reads off the figures.
//
// Run in the release build from a folder on the real disk (not tmpfs); EMPIRE_BENCH_DIR picks the
// folder, else the system's temp folder. Each case reports its median and 99th percentile per
// operation besides Google Benchmark's mean.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/save/save_transfer.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game_saves.h"
#include "platform/desktop/sqlite_store.h"
#include "scenes/register_scenes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class BenchDir {
public:
    BenchDir() {
        const char* base = std::getenv("EMPIRE_BENCH_DIR");
        std::string pattern = ((base != nullptr && base[0] != '\0') ? fs::path(base) : fs::temp_directory_path()) /
                              "empire-bench-XXXXXX";
        path_ = ::mkdtemp(pattern.data());
    }
    ~BenchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A store shaped like the game's: short keys, a mix of floats, integers and short texts.
std::string key_name(int i) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "Building_UpgradeCount_%04d_Holder", i);
    return buf;
}

engine::StoredValue value_for(int key, int round) {
    switch (key % 3) {
        case 0: return engine::StoredValue{static_cast<float>(round) * 1.5f + static_cast<float>(key)};
        case 1: return engine::StoredValue{static_cast<std::int32_t>(round + key)};
        default: return engine::StoredValue{std::to_string(638'700'000'000'000'000LL + round * 10'000'000LL + key)};
    }
}

void put(engine::PreferenceStore& store, int key, int round) {
    const engine::StoredValue v = value_for(key, round);
    const std::string name = key_name(key);
    if (const auto* f = std::get_if<float>(&v)) store.set_float(name, *f);
    if (const auto* i = std::get_if<std::int32_t>(&v)) store.set_int(name, *i);
    if (const auto* s = std::get_if<std::string>(&v)) store.set_string(name, *s);
}

// The keys changed in one round: spread over the whole store, moving on each round.
template <class F>
void for_changed(int size, int changed, int round, F f) {
    const int stride = size / changed;
    for (int k = 0; k < changed; ++k) f((k * stride + round) % size);
}

void report(benchmark::State& state, std::vector<double>& seconds) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["p99_us"] = seconds[seconds.size() * 99 / 100] * 1e6;
}

template <class Op>
void timed(benchmark::State& state, std::vector<double>& samples, Op op) {
    const auto t0 = Clock::now();
    op();
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    samples.push_back(s);
}

enum class Flush { end_frame, save, end_frame_then_save };

// `reopen_every` > 0: the store is closed and opened again (untimed) after that many rounds, so
// that every round runs in the first frames of a session's log, which still grows.
void store_case(benchmark::State& state, Flush flush, int reopen_every = 0) {
    const int size = static_cast<int>(state.range(0));
    const int changed = static_cast<int>(state.range(1));
    BenchDir dir;
    engine::Log log;
    auto store = platform::SqliteStore::open(dir.path(), log);
    for (int k = 0; k < size; ++k) put(*store, k, 0);
    store->save();
    std::vector<double> samples;
    int round = 1;
    for (auto _ : state) {
        if (reopen_every > 0 && round % reopen_every == 0) {
            store.reset();  // a clean quit folds the log and removes it
            store = platform::SqliteStore::open(dir.path(), log);
        }
        timed(state, samples, [&] {
            for_changed(size, changed, round, [&](int k) { put(*store, k, round); });
            if (flush == Flush::save) {
                store->save();
            } else {
                store->end_frame();
                if (flush == Flush::end_frame_then_save) store->save();
            }
        });
        ++round;
    }
    report(state, samples);
}

void BM_StoreEndFrame(benchmark::State& state) { store_case(state, Flush::end_frame); }
void BM_StoreSave(benchmark::State& state) { store_case(state, Flush::save); }
// save() early in a session: the log is new (a clean quit removes it) and grows with each save.
void BM_StoreSaveNewLog(benchmark::State& state) { store_case(state, Flush::save, 64); }
// The flush at a quit or pause that comes after the frame was committed already.
void BM_StoreEndFrameThenSave(benchmark::State& state) { store_case(state, Flush::end_frame_then_save); }

[[noreturn]] void die(const char* what) {
    std::perror(what);
    std::exit(1);
}

void write_all(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) die("write");
        done += static_cast<std::size_t>(n);
    }
}

// The whole store serialised to one file, fsynced, renamed over the old one.
void BM_WholeFileRewrite(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int changed = static_cast<int>(state.range(1));
    BenchDir dir;
    const fs::path tmp = dir.path() / "prefs.tmp", file = dir.path() / "prefs.bin";
    std::map<std::string, engine::StoredValue> values;
    for (int k = 0; k < size; ++k) values[key_name(k)] = value_for(k, 0);
    std::vector<double> samples;
    std::string bytes;
    int round = 1;
    for (auto _ : state) {
        timed(state, samples, [&] {
            for_changed(size, changed, round, [&](int k) { values[key_name(k)] = value_for(k, round); });
            bytes.clear();
            for (const auto& [key, v] : values) {
                const auto len = static_cast<std::uint32_t>(key.size());
                bytes.append(reinterpret_cast<const char*>(&len), sizeof len).append(key);
                bytes.push_back(static_cast<char>(v.index()));
                if (const auto* s = std::get_if<std::string>(&v)) {
                    const auto n = static_cast<std::uint32_t>(s->size());
                    bytes.append(reinterpret_cast<const char*>(&n), sizeof n).append(*s);
                } else {
                    std::uint32_t raw;
                    if (const auto* f = std::get_if<float>(&v)) std::memcpy(&raw, f, 4);
                    else std::memcpy(&raw, &std::get<std::int32_t>(v), 4);
                    bytes.append(reinterpret_cast<const char*>(&raw), sizeof raw);
                }
            }
            const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0) die("open");
            write_all(fd, bytes);
            if (::fsync(fd) != 0) die("fsync");
            ::close(fd);
            if (::rename(tmp.c_str(), file.c_str()) != 0) die("rename");
        });
        ++round;
    }
    state.SetLabel(std::to_string(bytes.size()) + " bytes a file");
    report(state, samples);
}

// The floor: one 4 KiB block overwritten in place and fsynced (fdatasync: what SQLite calls,
// which skips the timestamp update).
void bare_write(benchmark::State& state, int (*sync)(int)) {
    BenchDir dir;
    const fs::path file = dir.path() / "block";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) die("open");
    std::string block(4096, 'x');
    write_all(fd, block);
    if (::fsync(fd) != 0) die("fsync");
    std::vector<double> samples;
    int round = 0;
    for (auto _ : state) {
        block[0] = static_cast<char>(round++);
        timed(state, samples, [&] {
            if (::pwrite(fd, block.data(), block.size(), 0) != static_cast<ssize_t>(block.size())) die("pwrite");
            if (sync(fd) != 0) die("sync");
        });
    }
    ::close(fd);
    report(state, samples);
}

void BM_Bare4KiBWriteFsync(benchmark::State& state) { bare_write(state, ::fsync); }
void BM_Bare4KiBWriteFdatasync(benchmark::State& state) { bare_write(state, ::fdatasync); }

// A save of `size` keys in `dir`, written once.
void fill_save(const fs::path& dir, int size) {
    engine::Log log;
    auto store = platform::SqliteStore::open(dir, log);
    for (int k = 0; k < size; ++k) put(*store, k, 0);
    store->save();
}

void BM_ExportSave(benchmark::State& state) {
    BenchDir dir;
    fill_save(dir.path() / "save", static_cast<int>(state.range(0)));
    const fs::path file = dir.path() / "save.json";
    engine::Log log;
    std::vector<double> samples;
    for (auto _ : state) timed(state, samples, [&] { app::export_save(dir.path() / "save", file, log); });
    report(state, samples);
}

void BM_ImportSave(benchmark::State& state) {
    BenchDir dir;
    fill_save(dir.path() / "from", static_cast<int>(state.range(0)));
    const fs::path file = dir.path() / "save.json";
    engine::Log log;
    app::export_save(dir.path() / "from", file, log);
    std::vector<double> samples;
    for (auto _ : state) {
        timed(state, samples, [&] { app::import_save(dir.path() / "to", file); });
        // Each import keeps the save it replaced; those are not part of the next one's work.
        state.PauseTiming();
        for (const auto& f : fs::directory_iterator(dir.path() / "to")) {
            if (f.path().filename().string().find("before-import") != std::string::npos) fs::remove(f.path());
        }
        state.ResumeTiming();
    }
    report(state, samples);
}

// A game left open for state.range(0) simulated hours on a returning player's save, both fields
// regrowing at the start: its frames at state.range(1) a second (the pace of a still game), each
// committed as the window commits them. Reports the log's size at the end and at its largest
// (looked at once a simulated minute), and the longest frame with its commit (and when it came).
void BM_SoakOpenGame(benchmark::State& state) {
    const double hours = static_cast<double>(state.range(0));
    const double dt = 1.0 / static_cast<double>(state.range(1));
    for (auto _ : state) {
        BenchDir dir;
        engine::Log log;
        engine::ManualClock clock;
        auto store = platform::SqliteStore::open(dir.path(), log);
        bench::mid_game(*store);
        store->set_int(game::keys::kWeatReady, 0);
        store->set_int(game::keys::kWoodReady, 0);
        store->save();
        auto world = std::make_unique<engine::World>(*store, clock, log);
        scenes::register_scenes(*world);
        world->load_scene(std::string(scenes::kGameScene));
        const fs::path wal = dir.path() / "save.db-wal";
        auto log_bytes = [&] {
            std::error_code ec;
            const auto n = fs::file_size(wal, ec);
            return ec ? 0.0 : static_cast<double>(n);
        };
        double longest = 0, longest_at = 0, most = 0, next_look = 0;
        const auto frames = static_cast<long>(hours * 3600 / dt);
        for (long i = 0; i < frames; ++i) {
            const auto t0 = Clock::now();
            clock.advance_seconds(dt);
            world->frame(dt);
            store->end_frame();
            const double took = std::chrono::duration<double>(Clock::now() - t0).count();
            if (took > longest) longest = took, longest_at = world->time();
            if (world->time() >= next_look) {
                most = std::max(most, log_bytes());
                next_look = world->time() + 60;
            }
        }
        state.counters["log_MB_end"] = log_bytes() / 1e6;
        state.counters["log_MB_most"] = std::max(most, log_bytes()) / 1e6;
        state.counters["longest_frame_ms"] = longest * 1e3;
        state.counters["longest_at_s"] = longest_at;
        world->quit();
        world.reset();
    }
}

void transfer_sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("keys")->Arg(10'000)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"keys", "changed"})->ArgsProduct({{100, 1000}, {1, 10, 100}});
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Bare4KiBWriteFsync)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Bare4KiBWriteFdatasync)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreEndFrame)->Apply(sizes);
BENCHMARK(BM_StoreSave)->Apply(sizes);
BENCHMARK(BM_StoreSaveNewLog)->Apply(sizes);
BENCHMARK(BM_StoreEndFrameThenSave)->Apply(sizes);
BENCHMARK(BM_WholeFileRewrite)->Apply(sizes);
BENCHMARK(BM_ExportSave)->Apply(transfer_sizes);
BENCHMARK(BM_ImportSave)->Apply(transfer_sizes);
BENCHMARK(BM_SoakOpenGame)->ArgNames({"hours", "fps"})->Args({5, 20})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
