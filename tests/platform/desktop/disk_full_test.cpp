#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "platform/desktop/log_check.h"
#include "platform/desktop/save_reader.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/store_error.h"
#include "platform/desktop/temp_dir.h"
#include "support/small_disk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing_support::SmallDisk;

class DiskFull : public ::testing::TestWithParam<SmallDisk::Kind> {
protected:
    fs::path dir() const { return disk_.path() / "save"; }
    std::unique_ptr<SqliteStore> open() { return SqliteStore::open(dir(), log_); }

    // Frames of play: the wheat grows and a few long keys change, so that the log grows by some
    // pages in each frame.
    void play(SqliteStore& store, int frames) {
        for (int i = 0; i < frames; ++i, ++frame_) {
            wheat_ += 400;
            store.set_float("TotalWeat", wheat_);
            for (int k = 0; k < 6; ++k) {
                store.set_string("filler" + std::to_string(k), std::string(700, static_cast<char>('a' + frame_ % 26)));
            }
            store.end_frame();
        }
    }

    // What a clean quit does with the store; then the wheat on disk, read as `dump` reads it.
    float quit_and_read(std::unique_ptr<SqliteStore> store) {
        store->save();
        EXPECT_EQ(store->pending(), 0u) << store->last_error();
        store->backup();
        store.reset();
        disk_.free();
        engine::Log log;
        for (const engine::StoreEntry& e : read_save(dir(), log)) {
            if (e.key == "TotalWeat") return std::get<float>(e.value);
        }
        return -1;
    }

    // The wheat in the backup, read as the game reads a save, and the rows of one of its tables.
    float backup_wheat() {
        const fs::path look = disk_.path() / "look";
        fs::create_directories(look);
        fs::copy_file(dir() / "save.db.bak", look / "save.db", fs::copy_options::overwrite_existing);
        engine::Log log;
        for (const engine::StoreEntry& e : read_save(look, log)) {
            if (e.key == "TotalWeat") return std::get<float>(e.value);
        }
        return -1;
    }
    std::int64_t backup_rows(const std::string& table) {
        sqlite3* db = nullptr;
        sqlite3_stmt* st = nullptr;
        std::int64_t n = -1;
        const std::string sql = "SELECT count(*) FROM " + table;
        if (sqlite3_open_v2((dir() / "save.db.bak").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            n = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return n;
    }

    SmallDisk disk_{GetParam()};
    engine::Log log_;
    float wheat_ = 0;
    int frame_ = 0;
};

TEST_P(DiskFull, WithLittleRoomForTheWholeSessionNothingIsLost) {
    { open(); }  // the save exists before the disk fills, as for a returning player
    disk_.leave_free(1u << 20);
    auto store = open();
    play(*store, 800);
    EXPECT_EQ(store->pending(), 0u) << store->last_error();
    EXPECT_EQ(quit_and_read(std::move(store)), wheat_);
}

TEST_P(DiskFull, FullForAMomentMidSessionNothingIsLost) {
    auto store = open();
    play(*store, 20);
    disk_.fill();
    // A commit may still fit into room the log already has; the first that does not waits, with
    // every later one, in memory.
    play(*store, 60);
    // More than folding the log can give back.
    store->set_string("InventoryData", std::string(512u << 10, 'j'));
    store->end_frame();
    EXPECT_GT(store->pending(), 0u);
    EXPECT_NE(store->last_error(), "");
    EXPECT_EQ(store->get_float("TotalWeat"), wheat_);
    disk_.free();
    play(*store, 100);
    EXPECT_EQ(store->pending(), 0u);
    EXPECT_TRUE(log_.contains("The save is written again: " + (dir() / "save.db").string()));
    EXPECT_EQ(quit_and_read(std::move(store)), wheat_);
}

TEST_P(DiskFull, StillFullAtTheQuitKeepsTheSaveAndTheBackupWhole) {
    auto store = open();
    play(*store, 20);
    ASSERT_TRUE(store->backup());
    const float saved = wheat_;
    const std::string backup = read_file(dir() / "save.db.bak");
    disk_.fill();
    play(*store, 30);
    // More than the room the log keeps written ahead of it since the backup's save.
    store->set_string("InventoryData", std::string(2u << 20, 'j'));
    store->save();
    EXPECT_GT(store->pending(), 0u);
    EXPECT_NE(store->last_error(), "");
    EXPECT_FALSE(store->backup());
    EXPECT_EQ(read_file(dir() / "save.db.bak"), backup) << "the last good backup stays";
    EXPECT_FALSE(fs::exists(dir() / "save.db.bak.tmp"));
    store->abandon();
    disk_.free();
    engine::Log log;
    auto reopened = SqliteStore::open(dir(), log);
    EXPECT_GE(reopened->get_float("TotalWeat"), saved) << "what was committed before stays";
}

TEST_P(DiskFull, NoRoomToWriteAheadOfTheLogChangesNothingThePlayerSees) {
    { open(); }
    // Room for the commits, not for the step of room a save writes ahead of the log.
    disk_.leave_free(512u << 10);
    auto store = open();
    play(*store, 3);
    store->save();
    EXPECT_EQ(store->pending(), 0u);
    EXPECT_EQ(store->last_error(), "");
    const auto frames = static_cast<std::uintmax_t>(check_log_file(dir() / "save.db").frames);
    EXPECT_EQ(fs::file_size(dir() / "save.db-wal"), kLogHeaderBytes + frames * (kFrameHeaderBytes + 4096))
        << "the zeros that did get written were cut off again";
    play(*store, 3);
    store->save();
    EXPECT_EQ(store->pending(), 0u) << store->last_error();
    for (const auto& e : log_.entries()) EXPECT_EQ(e.level, engine::LogLevel::info) << e.text;
    store->abandon();
    disk_.free();
    EXPECT_EQ(open()->get_float("TotalWeat"), wheat_);
}

TEST_P(DiskFull, AtStartIsNamedAsSuch) {
    {
        auto store = open();
        play(*store, 5);
        store->abandon();  // a log for the next start to replay, and no index beside it
    }
    fs::remove(dir() / "save.db-shm");
    const std::string save = read_file(dir() / "save.db");
    const std::string wal = read_file(dir() / "save.db-wal");
    disk_.fill();
    try {
        open();
        ADD_FAILURE() << "a start that must replay a log cannot do it without room";
    } catch (const StoreError& e) {
        // A cap on file sizes is no full disk, and SQLite does not pass on why its write failed.
        if (disk_.kind() == SmallDisk::Kind::tmpfs) {
            EXPECT_EQ(std::string(e.what()).rfind("The disk is full: ", 0), 0u) << e.what();
        }
    }
    disk_.free();
    EXPECT_EQ(read_file(dir() / "save.db"), save) << "nothing was set aside or rewritten";
    EXPECT_EQ(read_file(dir() / "save.db-wal"), wal);
    EXPECT_EQ(open()->get_float("TotalWeat"), wheat_);
}

// The quit's backup on a disk left with 1 MiB, as bench/disk_full.sh plays it: the log's room ahead
// must not take the space the copy needs, and the copy is of the merged save.
TEST_P(DiskFull, ABackupOnANearlyFullDiskIsWrittenWholeFromTheMergedSave) {
    {
        auto store = open();
        store->set_string("InventoryData", std::string(600u << 10, 'j'));
    }
    // Room for a step of room ahead of the log, which would leave less than the copy needs.
    disk_.leave_free(1600u << 10);
    auto store = open();
    for (int i = 0; i < 40; ++i) {
        play(*store, 20);
        store->save();  // a timer's start: the log keeps room written ahead of it
    }
    ASSERT_EQ(store->pending(), 0u) << store->last_error();
    EXPECT_TRUE(store->backup());
    EXPECT_TRUE(log_.take_player_notes().empty());
    store.reset();
    disk_.free();
    EXPECT_EQ(backup_rows("changes"), 0) << "merged, as any build reads it";
    EXPECT_EQ(backup_wheat(), wheat_);
}

TEST_P(DiskFull, ABackupThatCannotBeWrittenIsToldOnceAndWrittenAtTheNextPause) {
    auto store = open();
    store->set_string("InventoryData", std::string(2u << 20, 'j'));  // more than the log's room
    play(*store, 5);
    store->save();
    ASSERT_TRUE(store->backup());
    play(*store, 5);
    store->save();
    disk_.fill();
    EXPECT_FALSE(store->backup());
    EXPECT_FALSE(store->backup());
    EXPECT_FALSE(fs::exists(dir() / "save.db.bak.tmp"));
    const std::vector<std::string> notes = log_.take_player_notes();
    ASSERT_EQ(notes.size(), 1u) << "told once";
    EXPECT_EQ(notes[0].rfind("The backup copy could not be written: ", 0), 0u) << notes[0];
    EXPECT_TRUE(store->backup_due());
    disk_.free();
    play(*store, 1);
    store->save();  // a pause
    EXPECT_FALSE(store->backup_due());
    store.reset();
    EXPECT_EQ(backup_wheat(), wheat_);
}

TEST_P(DiskFull, TheRoomAheadOfTheLogGoesBackWhenTheDiskGetsTight) {
    if (disk_.kind() != SmallDisk::Kind::tmpfs) {
        GTEST_SKIP() << "needs a small tmpfs (root, and a system that lets it mount one"
                     << (SmallDisk::can_mount() ? "" : ", which this one does not") << "): a cap on file sizes "
                     << "leaves the disk's free space as it is";
    }
    auto store = open();
    play(*store, 3);
    store->save();
    const auto log_bytes = [&] {
        return kLogHeaderBytes + static_cast<std::uintmax_t>(check_log_file(dir() / "save.db").frames) *
                                     (kFrameHeaderBytes + 4096);
    };
    ASSERT_GT(fs::file_size(dir() / "save.db-wal"), log_bytes()) << "room written ahead";
    disk_.leave_free(256u << 10);
    play(*store, 1);
    store->save();
    EXPECT_EQ(store->pending(), 0u) << store->last_error();
    EXPECT_EQ(fs::file_size(dir() / "save.db-wal"), log_bytes()) << "the room went back";
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskFull, ::testing::ValuesIn(SmallDisk::kinds()),
                         [](const auto& info) { return std::string(SmallDisk::name(info.param)); });

}  // namespace
}  // namespace platform
