#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/log.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/temp_dir.h"

// A game killed at any moment keeps every frame it committed, whole. A child process plays
// frames that write one counter n under several keys (and a text spanning pages, and one of a
// ring of keys), commits them and reports n through a pipe; the parent kills it with SIGKILL at a
// random moment and checks the reopened save. The run prints its seed; EMPIRE_CRASH_SEED=N
// replays one.

namespace platform {
namespace {

constexpr int kKills = 240;
constexpr int kRing = 50;

std::string bulk_for(std::int32_t n) {
    // Bigger than a page, so that a commit spans several.
    return std::string(6000, static_cast<char>('a' + n % 26)) + std::to_string(n);
}

std::string ring_key(int i) { return "ring" + std::to_string(i); }

[[noreturn]] void play_until_killed(const std::filesystem::path& dir, int report_fd) {
    try {
        engine::Log log;
        auto store = SqliteStore::open(dir, log);
        for (std::int32_t n = store->get_int("counter") + 1;; ++n) {
            store->set_int("counter", n);
            store->set_float("counter_float", static_cast<float>(n));
            store->set_string("counter_text", std::to_string(n));
            store->set_string("bulk", bulk_for(n));
            store->set_int(ring_key(n % kRing), n);
            if (n % 5 == 0) {
                store->save();
            } else {
                store->end_frame();
            }
            if (write(report_fd, &n, sizeof n) != sizeof n) _exit(3);
            // Half-written frame, never committed: must not show up torn either.
            store->set_int("counter", -1);
            store->set_string("bulk", "torn");
        }
    } catch (...) {
        _exit(2);
    }
}

// The last counter the child reported as committed, or 0.
std::int32_t last_reported(int fd) {
    std::int32_t last = 0, n = 0;
    while (read(fd, &n, sizeof n) == sizeof n) last = n;
    return last;
}

// Waits until the child has reported a committed frame (it is then writing the next one), or
// it ended, or a minute passed.
void wait_for_a_commit(int fd) {
    pollfd p{fd, POLLIN, 0};
    (void)poll(&p, 1, 60'000);
}

// The seed from EMPIRE_CRASH_SEED, to replay a run; else a new one.
unsigned pick_seed() {
    if (const char* text = std::getenv("EMPIRE_CRASH_SEED")) {
        unsigned seed = 0;
        const char* end = text + std::strlen(text);
        if (auto [p, ec] = std::from_chars(text, end, seed); ec == std::errc() && p == end) return seed;
        ADD_FAILURE() << "EMPIRE_CRASH_SEED is not a whole number: " << text;
    }
    return std::random_device{}();
}

struct CrashConsistency : ::testing::Test {
    testing::TempDir dir;
    std::int32_t previous = 0;
    int killed_while_writing = 0;

    // One life of the game: a child plays frames until it is killed, after `life` or once it
    // has committed a frame; then the reopened save must hold every committed frame, whole.
    void round(int number, timespec life, bool after_a_commit) {
        SCOPED_TRACE("round " + std::to_string(number));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            play_until_killed(dir.path(), fds[1]);
        }
        close(fds[1]);
        if (after_a_commit) {
            wait_for_a_commit(fds[0]);
        } else {
            nanosleep(&life, nullptr);
        }
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        const std::int32_t reported = last_reported(fds[0]);
        close(fds[0]);
        if (reported > 0) ++killed_while_writing;

        engine::Log log;
        auto store = SqliteStore::open(dir.path(), log);
        // A kill before the first save was made leaves none, and a new game starts: no damage.
        for (const auto& e : log.entries()) ASSERT_EQ(e.level, engine::LogLevel::info) << e.text;
        const std::int32_t n = store->get_int("counter");
        ASSERT_GE(n, reported) << "lost a committed frame";
        ASSERT_GE(n, previous) << "went back";
        if (n > 0) {
            ASSERT_EQ(store->get_float("counter_float"), static_cast<float>(n));
            ASSERT_EQ(store->get_string("counter_text"), std::to_string(n));
            ASSERT_EQ(store->get_string("bulk"), bulk_for(n));
            for (int i = 0; i < kRing; ++i) {
                // The latest m <= n with m % kRing == i, if any.
                const std::int32_t want = n - ((n - i) % kRing + kRing) % kRing;
                ASSERT_EQ(store->get_int(ring_key(i)), want > 0 ? want : 0) << "ring key " << i;
            }
        }
        previous = n;
        // Leave the files as the kill left them for the next child to recover.
        store->abandon();
    }
};

TEST_F(CrashConsistency, AKilledGameKeepsEveryCommittedFrameWhole) {
    const unsigned seed = pick_seed();
    std::printf("crash rounds with seed %u (EMPIRE_CRASH_SEED=%u replays them)\n", seed, seed);
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Mostly short lives so that kills also land in the opening and recovery of the save.
    std::uniform_int_distribution<int> life_us(0, 12'000);

    for (int r = 0; r < kKills; ++r) {
        ASSERT_NO_FATAL_FAILURE(round(r, timespec{0, life_us(rng) * 1000L}, false));
    }
    // Where lives ran out before any frame was written (a slow or loaded machine), one more
    // waits for a commit, so that at least one kill lands while frames are being written.
    if (killed_while_writing == 0) ASSERT_NO_FATAL_FAILURE(round(kKills, {}, true));

    // How many kills landed mid-write depends on the scheduler: a figure, not a condition.
    std::printf("kills while frames were being written: %d of %d\n", killed_while_writing, kKills);
    RecordProperty("kills_while_writing", killed_while_writing);
    EXPECT_GT(previous, 0);
    EXPECT_GE(killed_while_writing, 1);
}

}  // namespace
}  // namespace platform
