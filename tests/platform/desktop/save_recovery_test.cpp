#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "engine/log.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/store_error.h"
#include "platform/desktop/save_dir.h"
#include "platform/desktop/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Ways a save file gets damaged. Each rewrites the (closed) save in place.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& save);
};

void make_empty(const fs::path& save) { fs::resize_file(save, 0); }
void truncate_to_half(const fs::path& save) { fs::resize_file(save, fs::file_size(save) / 2); }
void truncate_inside_header(const fs::path& save) { fs::resize_file(save, 60); }
void random_bytes(const fs::path& save) {
    std::mt19937 rng(7);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    write_file(save, bytes);
}
void text_file(const fs::path& save) { write_file(save, "TotalWeat=100\nTotalWood=50\n"); }
void scribble_over_pages(const fs::path& save) {
    std::string bytes = read_file(save);
    for (std::size_t i = 4096 + 8; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(0xA5);
    write_file(save, bytes);
}
void another_programs_database(const fs::path& save) {
    fs::remove(save);
    sqlite3* db = nullptr;
    sqlite3_open(save.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('hello')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// SQLite opens a file whose header asks for a newer format read-only: a save it would never write.
void newer_format_in_header(const fs::path& save) {
    std::string bytes = read_file(save);
    bytes[18] = 3;
    write_file(save, bytes);
}

constexpr Damage kDamages[] = {
    {"empty", make_empty},
    {"truncated_to_half", truncate_to_half},
    {"truncated_inside_header", truncate_inside_header},
    {"random_bytes", random_bytes},
    {"text_file", text_file},
    {"scribbled_pages", scribble_over_pages},
    {"another_programs_database", another_programs_database},
    {"newer_format_in_header", newer_format_in_header},
};
static_assert(std::size(kDamages) == 8);

std::vector<fs::path> files_starting(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool logged_error_starting(const engine::Log& log, const std::string& prefix) {
    for (const auto& e : log.entries()) {
        if (e.level == engine::LogLevel::error && e.text.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

class DamagedSave : public ::testing::TestWithParam<std::tuple<Damage, bool>> {
protected:
    fs::path save() const { return dir_.path() / "save.db"; }

    // A save with enough rows to span many pages; "late" is written after the backup.
    void play_and_quit(bool take_backup) {
        engine::Log log;
        auto store = SqliteStore::open(dir_.path(), log);
        store->set_float("TotalWeat", 12.5f);
        for (int i = 0; i < 200; ++i) store->set_string("filler" + std::to_string(i), std::string(100, 'f'));
        if (take_backup) {
            ASSERT_TRUE(store->backup());
        }
        store->set_int("late", 1);
        store->save();
    }

    TempDir dir_;
    engine::Log log_;
};

TEST_P(DamagedSave, IsMovedAsideAndTheBackupRestored) {
    const auto& [damage, with_backup] = GetParam();
    play_and_quit(with_backup);
    damage.apply(save());
    const std::string damaged_bytes = read_file(save());

    auto store = SqliteStore::open(dir_.path(), log_);

    const auto aside = files_starting(dir_.path(), "save.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read_file(aside[0]), damaged_bytes) << "the damaged file must be kept as it was";
    EXPECT_TRUE(logged_error_starting(log_, "The save " + save().string() + " is damaged ("));
    EXPECT_TRUE(logged_error_starting(log_, "The save " + save().string() + " is damaged (") &&
                log_.entries().front().text.find("moved to " + aside[0].string()) != std::string::npos)
        << log_.entries().front().text;
    // Each step is told to the player too, with where the damaged file is kept.
    const std::vector<std::string> notes = log_.take_player_notes();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0], log_.entries().front().text);
    EXPECT_NE(notes[0].find("moved to " + aside[0].string()), std::string::npos) << notes[0];
    EXPECT_EQ(notes.back(), with_backup ? "Restored the save from the backup made at the last clean quit: " +
                                              (dir_.path() / "save.db.bak").string()
                                        : "No usable backup of the save was found; a new game starts");
    if (with_backup) {
        EXPECT_TRUE(log_.contains("Restored the save from the backup made at the last clean quit: " +
                                  (dir_.path() / "save.db.bak").string()));
        EXPECT_EQ(store->get_float("TotalWeat"), 12.5f);
        EXPECT_EQ(store->entries().size(), 201u);
        EXPECT_FALSE(store->has_key("late"));
        EXPECT_TRUE(fs::exists(dir_.path() / "save.db.bak")) << "the backup stays for the next time";
    } else {
        EXPECT_TRUE(log_.contains("No usable backup of the save was found; a new game starts"));
        EXPECT_TRUE(store->entries().empty());
    }

    // The save in place works and opens cleanly the next time.
    store->set_int("after", 5);
    store.reset();
    engine::Log next;
    EXPECT_EQ(SqliteStore::open(dir_.path(), next)->get_int("after"), 5);
    EXPECT_TRUE(next.entries().empty()) << next.entries().front().text;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSave, ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_with_backup" : "_no_backup");
    });

// Things found where the save or its log should be, after a game that quit cleanly with Level 4
// (kept in the file and in the backup) and was then killed after committing Levels 5 to 9 (kept
// in the log only). Each: the game starts, the thing is kept aside as it was, an error says what
// happened, and the best state left is used.
struct Found {
    const char* name;
    void (*make)(const fs::path& save);
    const char* logged;  // the start of the error
    const char* kept;    // the start of the name it is kept under
    int min_level, max_level;
};

void flip_a_byte_mid_log(const fs::path& save) {
    const fs::path wal = save.string() + "-wal";
    std::string bytes = read_file(wal);
    const std::size_t frame = 24 + 4096;
    const std::size_t frames = (bytes.size() - 32) / frame;
    bytes[32 + (frames / 2) * frame + 24 + 100] ^= 0x40;  // in the page of a middle frame
    write_file(wal, bytes);
}
void garbage_log(const fs::path& save) {
    std::mt19937 rng(11);
    std::string bytes(20000, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    write_file(save.string() + "-wal", bytes);
}
void replace_save(const fs::path& save) {
    for (const char* part : {"", "-wal", "-shm"}) fs::remove(save.string() + part);
}

constexpr Found kFound[] = {
    {"log_with_a_flipped_byte", flip_a_byte_mid_log, "The save's log ", "save.db-wal.damaged-", 5, 8},
    {"garbage_log", garbage_log, "The save's log ", "save.db-wal.damaged-", 4, 4},
    {"save_is_a_folder",
     [](const fs::path& save) {
         replace_save(save);
         fs::create_directories(save);
         write_file(save / "file", "keep me");
     },
     "The save ", "save.db.damaged-", 4, 4},
    {"dangling_symlink",
     [](const fs::path& save) {
         replace_save(save);
         fs::create_symlink(save.parent_path() / "nowhere", save);
     },
     "The save ", "save.db.damaged-", 4, 4},
    {"fifo",
     [](const fs::path& save) {
         replace_save(save);
         ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
     },
     "The save ", "save.db.damaged-", 4, 4},
    {"link_to_a_device",
     [](const fs::path& save) {
         replace_save(save);
         fs::create_symlink("/dev/null", save);
     },
     "The save ", "save.db.damaged-", 4, 4},
};
static_assert(std::size(kFound) == 6);

class FoundInPlace : public ::testing::TestWithParam<Found> {};

TEST_P(FoundInPlace, IsKeptAsideLoggedAndTheGameStarts) {
    const Found& found = GetParam();
    TempDir dir;
    const fs::path save = dir.path() / "save.db";
    engine::Log log;
    {
        auto store = SqliteStore::open(dir.path(), log);
        store->set_int("Level", 4);
        store->set_string("Filler", std::string(3000, 'a'));
        ASSERT_TRUE(store->backup());
    }  // a clean close folds the log into the file
    {
        auto store = SqliteStore::open(dir.path(), log);
        for (int level = 5; level <= 9; ++level) {
            store->set_int("Level", level);
            store->set_string("Filler", std::string(3000, static_cast<char>('a' + level)));
            store->end_frame();
        }
        store->abandon();
    }
    found.make(save);
    std::string kept_bytes;
    if (found.kept == std::string("save.db-wal.damaged-")) kept_bytes = read_file(save.string() + "-wal");
    const auto before = fs::symlink_status(save).type();

    engine::Log start;
    auto store = SqliteStore::open(dir.path(), start);
    const auto aside = files_starting(dir.path(), found.kept);
    ASSERT_FALSE(aside.empty()) << start.entries().front().text;
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), kept_bytes.empty() ? before : fs::file_type::regular);
    if (!kept_bytes.empty()) {
        EXPECT_EQ(read_file(aside[0]), kept_bytes);
    }
    ASSERT_TRUE(logged_error_starting(start, found.logged)) << start.entries().front().text;
    const std::string& said = start.entries().front().text;
    EXPECT_NE(said.find(aside[0].string()), std::string::npos) << said;
    const std::vector<std::string> notes = start.take_player_notes();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0], said) << "the player is told where it is kept";
    EXPECT_GE(store->get_int("Level"), found.min_level) << said;
    EXPECT_LE(store->get_int("Level"), found.max_level) << said;

    // The save in place works and opens cleanly the next time.
    store->set_int("after", 1);
    store.reset();
    engine::Log next;
    EXPECT_EQ(SqliteStore::open(dir.path(), next)->get_int("after"), 1);
    EXPECT_TRUE(next.entries().empty()) << next.entries().front().text;
}

INSTANTIATE_TEST_SUITE_P(Things, FoundInPlace, ::testing::ValuesIn(kFound),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedLog, SaysHowManyFramesWereDropped) {
    TempDir dir;
    engine::Log log;
    {
        auto store = SqliteStore::open(dir.path(), log);
        store->set_int("Level", 1);
    }
    {
        auto store = SqliteStore::open(dir.path(), log);
        for (int level = 2; level <= 9; ++level) {
            store->set_int("Level", level);
            store->end_frame();  // one frame of the log each: the table fits one page
        }
        store->abandon();
    }
    const fs::path wal = dir.path() / "save.db-wal";
    std::string bytes = read_file(wal);
    ASSERT_EQ(bytes.size(), 32u + 8 * (24 + 4096)) << "one frame a commit";
    bytes[32 + 3 * (24 + 4096) + 24 + 10] ^= 1;  // the fourth frame: Level 5
    write_file(wal, bytes);

    engine::Log start;
    auto store = SqliteStore::open(dir.path(), start);
    EXPECT_EQ(store->get_int("Level"), 4);
    const auto copy = files_starting(dir.path(), "save.db-wal.damaged-");
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_TRUE(start.contains("The save's log " + wal.string() +
                               " is damaged (a frame fails its checksum): 5 of its 8 frames cannot be replayed and "
                               "were dropped; a copy of the log is kept as " + copy[0].string()))
        << start.entries().front().text;
}

TEST(DamagedLog, ALogWithNoFrameAtAllSaysNothingCouldBeReplayed) {
    TempDir dir;
    engine::Log log;
    {
        auto store = SqliteStore::open(dir.path(), log);
        store->set_int("Level", 3);
    }
    const fs::path wal = dir.path() / "save.db-wal";
    write_file(wal, "junk\n");
    engine::Log start;
    auto store = SqliteStore::open(dir.path(), start);
    EXPECT_EQ(store->get_int("Level"), 3);
    const std::vector<std::string> notes = start.take_player_notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with("The save's log " + wal.string() +
                                     " is damaged (it is too short to be a log): nothing in it can be replayed; a copy"))
        << notes[0];
}

TEST(DamagedLog, ACommitCutShortByADeathIsNoDamage) {
    TempDir dir;
    engine::Log log;
    const fs::path index = dir.path() / "save.db-shm";
    std::string index_before_level_4;
    {
        auto store = SqliteStore::open(dir.path(), log);
        for (int level = 1; level <= 4; ++level) {
            if (level == 4) store->save();  // with room written ahead: the frames are followed by zeros
            if (level == 4) index_before_level_4 = read_file(index);
            store->set_int("Level", level);
            store->end_frame();  // one frame of the log each
        }
        store->abandon();
    }
    // SQLite's index of the log names a commit only once its frames are written: a death in the
    // middle of Level 4's leaves the index as it was before.
    write_file(index, index_before_level_4);
    const fs::path wal = dir.path() / "save.db-wal";
    std::string bytes = read_file(wal);
    ASSERT_GT(bytes.size(), 32u + 6 * (24 + 4096));
    // Level 4's frame as a death between its header and its page leaves it: the page not there.
    const std::size_t page = 32 + 3 * (24 + 4096) + 24;
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(page), bytes.begin() + static_cast<std::ptrdiff_t>(page + 4096),
              '\0');
    write_file(wal, bytes);

    engine::Log start;
    auto store = SqliteStore::open(dir.path(), start);
    EXPECT_EQ(store->get_int("Level"), 3);
    for (const auto& e : start.entries()) EXPECT_EQ(e.level, engine::LogLevel::info) << e.text;
    EXPECT_TRUE(files_starting(dir.path(), "save.db-wal.damaged-").empty());
}

// A log cut short, after a game that committed Levels 2 to 6 in a frame of the log each and was
// killed. SQLite's index of the log (save.db-shm) names the frames committed; a kill while Level
// 6's commit was written leaves it naming Level 5's. Only a log that lost frames the index names
// is damage; where the index cannot be trusted (written before the machine last started, as after
// a power loss) nothing can be told.
struct Cut {
    const char* name;
    std::int64_t at;          // bytes of the log kept: 32 + frames * 4120 + bytes of the next frame
    bool index_at_level_6;    // the index as the last commit left it, else as it was before it
    bool index_before_start;  // the index's time is before the machine started
    int level;                // what the game opens with
    const char* why;          // what is said wrong with the log; null: nothing
    int dropped;              // of the 5 frames, those reported dropped
};

constexpr std::int64_t kFrame = 24 + 4096;
constexpr const char* kEndsEarly = "it ends before the last frame the game committed";
constexpr Cut kCuts[] = {
    {"inside_the_last_committed_frame", 32 + 4 * kFrame + 100, true, false, 5, kEndsEarly, 1},
    {"at_a_frame_boundary_before_the_last_commit", 32 + 3 * kFrame, true, false, 4, kEndsEarly, 2},
    {"to_nothing", 0, true, false, 1, kEndsEarly, 5},
    {"inside_the_header", 20, true, false, 1, "it is too short to be a log", 5},
    {"killed_while_writing_the_last_commit", 32 + 4 * kFrame + 100, false, false, 5, nullptr, 0},
    {"only_past_the_last_frame", 32 + 5 * kFrame, true, false, 6, nullptr, 0},
    {"index_from_before_the_machine_started", 32 + 3 * kFrame, true, true, 4, nullptr, 0},
};
static_assert(std::size(kCuts) == 7);

class CutLog : public ::testing::TestWithParam<Cut> {};

TEST_P(CutLog, IsDamageOnlyWhenItLostCommittedFrames) {
    const Cut& cut = GetParam();
    TempDir dir;
    const fs::path wal = dir.path() / "save.db-wal";
    const fs::path index = dir.path() / "save.db-shm";
    engine::Log log;
    SqliteStore::open(dir.path(), log)->set_int("Level", 1);
    std::string index_at_level_5;
    {
        auto store = SqliteStore::open(dir.path(), log);
        for (int level = 2; level <= 6; ++level) {
            if (level == 6) index_at_level_5 = read_file(index);
            store->set_int("Level", level);
            store->end_frame();
        }
        store->abandon();
    }
    ASSERT_EQ(fs::file_size(wal), 32u + 5 * kFrame) << "one frame a commit";
    if (!cut.index_at_level_6) write_file(index, index_at_level_5);
    if (cut.index_before_start) {
        const timespec times[2] = {{946684800, 0}, {946684800, 0}};  // 2000-01-01
        ASSERT_EQ(::utimensat(AT_FDCWD, index.c_str(), times, 0), 0);
    }
    fs::resize_file(wal, static_cast<std::uintmax_t>(cut.at));
    const std::string cut_bytes = read_file(wal);

    engine::Log start;
    auto store = SqliteStore::open(dir.path(), start);
    EXPECT_EQ(store->get_int("Level"), cut.level);
    const auto copy = files_starting(dir.path(), "save.db-wal.damaged-");
    const std::vector<std::string> notes = start.take_player_notes();
    if (cut.why == nullptr) {
        EXPECT_TRUE(copy.empty());
        EXPECT_TRUE(notes.empty()) << notes.front();
        return;
    }
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(read_file(copy[0]), cut_bytes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "The save's log " + wal.string() + " is damaged (" + cut.why + "): " + std::to_string(cut.dropped) +
                            " of its 5 frames cannot be replayed and were dropped; a copy of the log is kept as " +
                            copy[0].string());
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutLog, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

using SaveRecovery = testing::SaveDir;

TEST_F(SaveRecovery, TheLogOfADamagedSaveMovesWithItAndIsNotReplayedOntoTheBackup) {
    {
        auto store = open();
        store->set_int("Tenkaido_building", 4);
        for (int i = 0; i < 200; ++i) store->set_string("filler" + std::to_string(i), std::string(100, 'f'));
        ASSERT_TRUE(store->backup());
    }
    {
        auto store = open();
        store->set_int("Tenkaido_building", 9);
        store->end_frame();
        store->abandon();  // killed: the commit lives in the write-ahead log only
    }
    const fs::path wal = dir_.path() / "save.db-wal";
    ASSERT_TRUE(fs::exists(wal));
    random_bytes(save());
    const std::string wal_bytes = read_file(wal);

    auto store = open();
    const auto aside = files_starting(dir_.path(), "save.db.damaged-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(read_file(aside[0].string() + "-wal"), wal_bytes) << "the file and its log stay together";
    EXPECT_EQ(store->get_int("Tenkaido_building"), 4);
    EXPECT_EQ(store->entries().size(), 201u);
}

TEST_F(SaveRecovery, ADamagedBackupIsSetAsideTooAndANewGameStarts) {
    {
        auto store = open();
        store->set_int("Weat_building", 2);
        ASSERT_TRUE(store->backup());
    }
    text_file(save());
    text_file(dir_.path() / "save.db.bak");

    auto store = open();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_EQ(files_starting(dir_.path(), "save.db.damaged-").size(), 1u);
    const auto bak_aside = files_starting(dir_.path(), "save.db.bak.damaged-");
    ASSERT_EQ(bak_aside.size(), 1u);
    EXPECT_EQ(read_file(bak_aside[0]), "TotalWeat=100\nTotalWood=50\n");
    EXPECT_TRUE(logged_error_starting(log_, "The backup "));
    EXPECT_TRUE(log_.contains("No usable backup of the save was found; a new game starts"));
    EXPECT_FALSE(fs::exists(dir_.path() / "save.db.restoring"));
}

TEST_F(SaveRecovery, AMissingSaveComesBackFromTheBackup) {
    {
        auto store = open();
        store->set_string("Username", "Kaido");
        ASSERT_TRUE(store->backup());
    }
    fs::remove(save());
    auto store = open();
    EXPECT_EQ(store->get_string("Username"), "Kaido");
    EXPECT_TRUE(log_.contains("The save " + save().string() + " is missing"));
}

TEST_F(SaveRecovery, ALogLeftWithoutItsSaveIsSetAsideNotReplayed) {
    {
        auto store = open();
        for (int i = 0; i < 50; ++i) store->set_int("key" + std::to_string(i), i);
        store->end_frame();
        store->abandon();
    }
    const std::string wal = read_file(dir_.path() / "save.db-wal");
    fs::remove(save());

    auto store = open();
    EXPECT_TRUE(store->entries().empty());
    const auto aside = files_starting(dir_.path(), "save.db.orphan-");
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(read_file(aside.back()), wal);  // sorted: "...-shm" before "...-wal"
    store->set_int("fresh", 1);
    store.reset();
    engine::Log next;
    EXPECT_EQ(SqliteStore::open(dir_.path(), next)->entries().size(), 1u);
    EXPECT_TRUE(next.entries().empty());
}

TEST_F(SaveRecovery, DamageTwiceInOneSecondKeepsBothFiles) {
    open().reset();
    text_file(save());
    open().reset();
    random_bytes(save());
    open().reset();
    const auto aside = files_starting(dir_.path(), "save.db.damaged-");
    ASSERT_EQ(aside.size(), 2u);
    const std::string a = read_file(aside[0]), b = read_file(aside[1]);
    EXPECT_TRUE((a == "TotalWeat=100\nTotalWood=50\n") != (b == "TotalWeat=100\nTotalWood=50\n"));
}

TEST_F(SaveRecovery, AHeaderWhosePageCountSQLiteCannotTrustStillTakesWrites) {
    open()->set_int("TotalWeat", 5);
    // The change counter no longer matches the one the page count was written with, as a
    // program other than SQLite may leave it: SQLite then counts the pages by the file's size.
    std::string bytes = read_file(save());
    bytes[24] = static_cast<char>(bytes[24] ^ 0x0a);
    write_file(save(), bytes);
    {
        auto store = open();
        EXPECT_EQ(store->get_int("TotalWeat"), 5);
        store->set_int("after", 7);
    }
    log_.clear();
    auto store = open();
    EXPECT_EQ(store->get_int("after"), 7);
    EXPECT_EQ(store->get_int("TotalWeat"), 5);
    EXPECT_TRUE(log_.entries().empty()) << log_.entries().front().text;
}

TEST_F(SaveRecovery, RowsThatDoNotFitTheirKindAreSkippedWithAWarning) {
    open()->set_int("good", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO preferences VALUES (CAST('unknown kind' AS BLOB), 99, 1);"
                           "INSERT INTO preferences VALUES (CAST('int too big' AS BLOB), 1, 4294967296);"
                           "INSERT INTO preferences VALUES (CAST('float as text' AS BLOB), 2, 'x');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = open();
    EXPECT_EQ(store->get_int("good"), 1);
    EXPECT_EQ(store->entries().size(), 1u);
    for (const char* key : {"unknown kind", "int too big", "float as text"}) {
        EXPECT_TRUE(log_.contains(std::string("The saved value of \"") + key + "\" cannot be read and was ignored"));
    }
    EXPECT_TRUE(files_starting(dir_.path(), "save.db.damaged-").empty());
}

// Places that cannot hold a save, even for root (who ignores permission bits).
struct Unwritable {
    const char* name;
    // Prepares the place under `root` and returns the data folder to open.
    fs::path (*prepare)(const fs::path& root);
};

constexpr Unwritable kUnwritable[] = {
    {"parent_is_a_file",
     [](const fs::path& root) {
         write_file(root / "file", "keep me");
         return root / "file" / "empire";
     }},
    {"folder_is_a_file",
     [](const fs::path& root) {
         write_file(root / "empire", "keep me");
         return root / "empire";
     }},
    {"inside_proc",
     [](const fs::path&) { return fs::path("/proc/self/empire"); }},
};
static_assert(std::size(kUnwritable) == 3);

class UnwritablePlace : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritablePlace, GivesAClearErrorAndDeletesNothing) {
    TempDir root;
    const fs::path dir = GetParam().prepare(root.path());
    std::vector<std::pair<fs::path, std::string>> before;
    for (const auto& e : fs::recursive_directory_iterator(root.path())) {
        before.emplace_back(e.path(), e.is_regular_file() ? read_file(e.path()) : "");
    }

    engine::Log log;
    try {
        SqliteStore::open(dir, log);
        FAIL() << "opened a save in " << dir;
    } catch (const StoreError& e) {
        EXPECT_EQ(e.reason(), StoreError::Reason::cannot_write) << e.what();
        EXPECT_NE(std::string(e.what()).find(dir.string()), std::string::npos) << e.what();
    }
    for (const auto& [path, bytes] : before) {
        EXPECT_TRUE(fs::exists(path)) << path;
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(read_file(path), bytes) << path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritablePlace, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
