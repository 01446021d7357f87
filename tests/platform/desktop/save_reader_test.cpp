/*
 * Checks that read_save returns the committed state of a save, including commits found only in the
 * log, without altering the folder. Most tests use killed_game to leave an unmerged log behind,
 * then compare the Level read, and often a listing of the folder from before and after. One test
 * reads beside an open store instead, to show that reader and writer can overlap.
 */
#include "platform/desktop/save_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/log.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/store_error.h"
#include "platform/desktop/temp_dir.h"
#include "support/small_disk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;
using testing_support::SmallDisk;

// Every name in the folder with its bytes (empty for what is not a file).
std::map<std::string, std::string> listing(const fs::path& dir) {
    // The map sorts by name, so two listings compare equal whatever order the directory is
    // iterated in.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        out[e.path().filename().string()] = e.is_regular_file() ? read_file(e.path()) : "";
    }
    return out;
}

// Returns -1 when the key is absent, which none of the tests writes as a level.
std::int32_t level_in(const std::vector<engine::StoreEntry>& entries) {
    for (const auto& e : entries) {
        if (e.key == "Level") return std::get<std::int32_t>(e.value);
    }
    return -1;
}

// A save whose last commits live in its log only, as a killed game leaves it.
void killed_game(const fs::path& dir) {
    engine::Log log;
    {
        auto store = SqliteStore::open(dir, log);
        // The closed store leaves 3 and the abandoned one commits 7, so a reader that ignored the
        // log would not return 7.
        store->set_int("Level", 3);
    }
    auto store = SqliteStore::open(dir, log);
    store->set_int("Level", 7);
    store->end_frame();
    store->abandon();
}

TEST(ReadSave, ChangesNothingInTheFolder) {
    TempDir dir;
    killed_game(dir.path());
    // With the lock file gone beforehand, a reader that created one would show up as a difference
    // between the listings.
    fs::remove(dir.path() / "save.db.lock");
    const auto before = listing(dir.path());
    engine::Log log;
    EXPECT_EQ(level_in(read_save(dir.path(), log)), 7);
    EXPECT_EQ(listing(dir.path()), before) << "no lock, no replay of the log, nothing removed";
}

TEST(ReadSave, WorksOnAReadOnlyFolderWithALogAndNoIndex) {
    SmallDisk disk(SmallDisk::kinds().front());
    const fs::path dir = disk.path() / "save";
    killed_game(dir);
    // Without the index file, and with the folder read-only from the next step on, the reader has
    // to manage without creating one.
    fs::remove(dir / "save.db-shm");
    disk.make_read_only();
    engine::Log log;
    EXPECT_EQ(level_in(read_save(dir, log)), 7);
    EXPECT_TRUE(log.entries().empty());
}

TEST(ReadSave, SeesWhatARunningGameCommittedAndLetsItGoOn) {
    TempDir dir;
    engine::Log log;
    auto game = SqliteStore::open(dir.path(), log);
    game->set_int("Level", 2);
    game->end_frame();
    game->set_int("Level", 5);  // not committed yet
    // The 5 is set but its frame has not ended, so the last committed value is still 2.
    EXPECT_EQ(level_in(read_save(dir.path(), log)), 2);
    game->end_frame();
    // Nothing left pending means the read in between did not keep the game's next commit from
    // going through.
    EXPECT_EQ(game->pending(), 0u);
    EXPECT_EQ(level_in(read_save(dir.path(), log)), 5);
}

TEST(ReadSave, ReportsWhatItCannotReadAndRepairsNothing) {
    TempDir dir;
    killed_game(dir.path());
    // No save (only a backup): an error naming the folder; a missing folder is not created.
    const fs::path missing = dir.path() / "missing";
    engine::Log log;
    EXPECT_THROW(read_save(missing, log), StoreError);
    EXPECT_FALSE(fs::exists(missing));

    // Replaces the database with plain text while the log stays beside it. The listing is taken
    // after this, so it records the damaged state that must remain.
    write_file(dir.path() / "save.db", "TotalWeat=100\n");
    const auto before = listing(dir.path());
    try {
        read_save(dir.path(), log);
        ADD_FAILURE() << "read a damaged save";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("is damaged"), std::string::npos) << e.what();
    }
    EXPECT_EQ(listing(dir.path()), before) << "a damaged save is reported, not moved aside";
}

}  // namespace
}  // namespace platform
