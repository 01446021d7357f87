// The save's two tables: commits add rows to changes, which are merged into preferences now and
// then; a key's value is its latest row, wherever it is. Looked at from outside with SQLite itself.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "platform/desktop/save_reader.h"
#include "platform/desktop/save_schema.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/save_dir.h"
#include "platform/desktop/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;

void exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error != nullptr ? error : "") << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

// The first column of `sql`'s first row, read beside whatever has the save open.
std::int64_t query(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    std::int64_t out = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        out = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

using SaveTables = testing::SaveDir;

TEST_F(SaveTables, TheLatestRowOfAKeyCountsWhicheverTableItIsIn) {
    open()->set_int("placeholder", 0);
    exec(save(),
         "INSERT INTO preferences VALUES (CAST('in both' AS BLOB), 1, 1), (CAST('bad, then good' AS BLOB), 2, 'x'),"
         " (CAST('good, then bad' AS BLOB), 1, 5), (CAST('preferences only' AS BLOB), 1, 7);"
         "INSERT INTO changes (key, kind, value) VALUES (CAST('in both' AS BLOB), 1, 2),"
         " (CAST('in both' AS BLOB), 3, CAST('three' AS BLOB)), (CAST('bad, then good' AS BLOB), 1, 4),"
         " (CAST('good, then bad' AS BLOB), 1, 4294967296), (CAST('changes only' AS BLOB), 1, 9);"
         // As this game leaves them: only a build that knows preferences alone marks its writes.
         "UPDATE save_state SET preferences_moved = 0;");
    // As found, and again once the close has merged the rows into preferences.
    for (const char* when : {"as found", "merged"}) {
        SCOPED_TRACE(when);
        log_.clear();
        auto store = open();
        EXPECT_EQ(store->get_string("in both"), "three");
        EXPECT_EQ(store->get_int("bad, then good"), 4);
        EXPECT_FALSE(store->has_key("good, then bad"));
        EXPECT_TRUE(log_.contains("The saved value of \"good, then bad\" cannot be read and was ignored"));
        EXPECT_EQ(store->get_int("preferences only"), 7);
        EXPECT_EQ(store->get_int("changes only"), 9);
        EXPECT_EQ(store->entries().size(), 5u);
    }
    EXPECT_EQ(query(save(), "SELECT count(*) FROM changes"), 0);
}

TEST_F(SaveTables, RowsAreMergedOnceThereAreEnoughAndAtTheClose) {
    auto store = open();
    // About 200 KiB of rows, a frame at a time.
    for (int n = 0; n < 400; ++n) {
        store->set_string("text" + std::to_string(n % 7), std::string(500, static_cast<char>('a' + n % 26)));
        store->set_int("n", n);
        store->end_frame();
    }
    EXPECT_LT(query(save(), save_schema::kChangesBytes), 64 << 10);
    EXPECT_GT(query(save(), "SELECT count(*) FROM preferences"), 1) << "merged on the way";
    store->abandon();

    store = open();
    EXPECT_EQ(store->get_int("n"), 399);
    for (int n = 393; n < 400; ++n) {
        EXPECT_EQ(store->get_string("text" + std::to_string(n % 7)), std::string(500, static_cast<char>('a' + n % 26)));
    }
    store.reset();
    EXPECT_EQ(query(save(), "SELECT count(*) FROM changes"), 0) << "a build that reads preferences alone sees it all";
    EXPECT_EQ(query(save(), "SELECT count(*) FROM preferences"), 8);
}

TEST_F(SaveTables, ACommitAsBigAsAMergeGoesStraightIntoPreferencesOverEarlierRows) {
    auto store = open();
    store->set_string("InventoryData", "small");
    store->end_frame();
    const std::string big(100'000, 'j');
    store->set_string("InventoryData", big);
    store->end_frame();
    EXPECT_EQ(query(save(), save_schema::kChangesBytes), 0);
    store->abandon();
    EXPECT_EQ(open()->get_string("InventoryData"), big);
}

TEST_F(SaveTables, ASaveFromBeforeTheChangesTableKeepsItsValuesAndTakesNewOnes) {
    // As the builds before the changes table made it.
    exec(save(),
         "PRAGMA application_id = 1164800105; PRAGMA user_version = 1;"
         "CREATE TABLE preferences (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
         " WITHOUT ROWID;"
         "INSERT INTO preferences VALUES (CAST('TotalWeat' AS BLOB), 1, 40);");
    const std::string bytes = read_file(save());
    engine::Log looked;
    const auto entries = read_save(dir_.path(), looked);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, engine::StoredValue{std::int32_t{40}});
    EXPECT_EQ(read_file(save()), bytes) << "looking changes nothing";

    auto store = open();
    EXPECT_EQ(store->get_int("TotalWeat"), 40);
    for (const auto& e : log_.entries()) EXPECT_EQ(e.level, engine::LogLevel::info) << e.text;
    store->set_int("TotalWeat", 41);
    store->end_frame();
    store->abandon();
    EXPECT_EQ(query(save(), "PRAGMA user_version"), save_schema::kVersion);
    EXPECT_EQ(open()->get_int("TotalWeat"), 41);
}

// A game killed with rows in changes, then the save opened by a build from before the changes
// table, which knows preferences alone: it replays the log, ignores changes, and plays on from
// the last merge. Its write must win over the older rows; a look without a write changes nothing.
TEST_F(SaveTables, RowsOfChangesNeverOverrideALaterWriteOfAnOlderBuild) {
    const auto bits = [](float f) { return std::to_string(std::bit_cast<std::uint32_t>(f)); };
    // What ran on the save between this build's crash and its next start, on a connection of its own.
    enum class Between { older_build_writes, older_build_looks, build_with_changes_merges_then_plays };
    for (const Between between :
         {Between::older_build_writes, Between::older_build_looks, Between::build_with_changes_merges_then_plays}) {
        const bool older_build_writes = between == Between::older_build_writes;
        SCOPED_TRACE(static_cast<int>(between));
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
        {
            auto store = open();
            store->set_float("TotalWeat", 2000);
            store->set_int("Level", 1);
        }  // merged at the close
        {
            auto store = open();
            store->set_float("TotalWeat", 2800);
            store->set_int("Level", 2);
            store->set_int("OnlyInChanges", 5);
            store->end_frame();
            store->abandon();
        }
        ASSERT_GT(query(save(), "SELECT count(*) FROM changes"), 0);
        // The older build's own statement, on its own connection (the close folds the log).
        const std::string upsert = " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
        switch (between) {
            case Between::older_build_writes:
                exec(save(), ("INSERT INTO preferences (key, kind, value) VALUES (CAST('TotalWeat' AS BLOB), 2, " +
                              bits(3600) + ")" + upsert)
                                 .c_str());
                break;
            case Between::older_build_looks: exec(save(), "SELECT count(*) FROM preferences"); break;
            case Between::build_with_changes_merges_then_plays:
                // A build that knows the changes table but not the marks writes preferences only
                // to merge them, and plays on in new rows: those are its latest values.
                exec(save(), ("BEGIN; INSERT INTO preferences (key, kind, value) SELECT key, kind, value FROM changes"
                              " WHERE true ORDER BY seq" + upsert + "; DELETE FROM changes; COMMIT;"
                              "INSERT INTO changes (key, kind, value) VALUES (CAST('TotalWeat' AS BLOB), 2, " +
                              bits(3300) + ")")
                                 .c_str());
                break;
        }
        engine::Log looked;
        float dumped = -1;
        for (const auto& e : read_save(dir_.path(), looked)) {
            if (e.key == "TotalWeat") dumped = std::get<float>(e.value);
        }
        log_.clear();
        log_.take_player_notes();
        auto store = open();
        const std::vector<std::string> notes = log_.take_player_notes();
        if (older_build_writes) {
            EXPECT_EQ(store->get_float("TotalWeat"), 3600);
            EXPECT_EQ(store->get_int("Level"), 1) << "its game goes on as it left it";
            EXPECT_FALSE(store->has_key("OnlyInChanges"));
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0],
                      "The save was played by an older version of Empire after this one stopped without closing it: "
                      "the game goes on where the older version left it, and the 3 values this version had saved "
                      "before that were dropped");
        } else {
            EXPECT_EQ(store->get_float("TotalWeat"), between == Between::older_build_looks ? 2800 : 3300);
            EXPECT_EQ(store->get_int("Level"), 2);
            EXPECT_EQ(store->get_int("OnlyInChanges"), 5);
            EXPECT_TRUE(notes.empty()) << notes.front();
        }
        EXPECT_EQ(dumped, store->get_float("TotalWeat")) << "a look at the save sees what the game opens";
        // Rows written after this are this build's again.
        store->set_int("Level", 7);
        store->end_frame();
        store->abandon();
        EXPECT_EQ(open()->get_int("Level"), 7);
    }
}

}  // namespace
}  // namespace platform
