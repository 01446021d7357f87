// The commands on a save folder where the lock, the save or its log is something odd: each answers
// at once (never waits on a named pipe) and says what it found, and a save that is a link is read
// where it leads, log and all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/run_empire.h"
#include "app/temp_dir.h"
#include "engine/log.h"
#include "platform/desktop/sqlite_store.h"

namespace {

namespace fs = std::filesystem;
using app_testing::Result;

// Far longer than any of these commands takes; a command still running then waits for good.
const std::string kTimeout = "timeout 60";
constexpr int kTimedOut = 124;

// A save whose latest value of "Level" (7) is committed in its log only, as a killed game leaves it.
void killed_game(const fs::path& dir) {
    engine::Log log;
    {
        auto store = platform::SqliteStore::open(dir, log);
        store->set_int("Level", 3);
    }
    auto store = platform::SqliteStore::open(dir, log);
    store->set_int("Level", 7);
    store->end_frame();
    store->abandon();
}

enum class Odd { named_pipe, folder, dangling_link, link_to_a_file };

// Puts `odd` at `file` (which holds a file): a link leads to the file, moved into `elsewhere`.
void make_odd(const fs::path& file, Odd odd, const fs::path& elsewhere) {
    if (odd == Odd::link_to_a_file) {
        fs::create_directories(elsewhere);
        const fs::path target = elsewhere / file.filename();
        fs::rename(file, target);
        fs::create_symlink(target, file);
        return;
    }
    fs::remove(file);
    if (odd == Odd::named_pipe) ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    if (odd == Odd::folder) fs::create_directory(file);
    if (odd == Odd::dangling_link) fs::create_symlink(elsewhere / "nothing", file);
}

bool has(const Result& r, const std::string& text) { return r.output.find(text) != std::string::npos; }

// dump's JSON for the key "Level" with the value 7.
const char* kLevel7 = "\"key\": \"Level\",\n      \"kind\": \"integer\",\n      \"value\": 7";

}  // namespace

TEST(OddSaveFiles, EveryCommandAnswersAtOnceAndSaysWhatItFound) {
    struct Case {
        const char* name;  // in the save's folder
        Odd odd;
        // Expected of dump and export-save (the same), and of a start.
        int look_code;
        const char* look_says;
        bool level_seen;  // dump shows the log's latest value
        int start_code;
        const char* start_says;
    };
    const char* const kLockRefused = "is not a file";
    const Case cases[] = {
        {"save.db.lock", Odd::named_pipe, 0, "(a named pipe); no game can be running", true, 1, kLockRefused},
        {"save.db.lock", Odd::folder, 0, "(a folder); no game can be running", true, 1, kLockRefused},
        {"save.db.lock", Odd::dangling_link, 0, "(a link that points nowhere); no game", true, 1, kLockRefused},
        {"save.db.lock", Odd::link_to_a_file, 0, "", true, 0, ""},
        {"save.db", Odd::named_pipe, 1, "empire: The save", false, 0, "is not a file (a named pipe); it was moved"},
        {"save.db", Odd::folder, 1, "empire: The save", false, 0, "is not a file (a folder); it was moved"},
        {"save.db", Odd::dangling_link, 1, "empire: The save", false, 0, "(a link that points nowhere); it was moved"},
        {"save.db-wal", Odd::named_pipe, 0, "", false, 0, "is not a file (a named pipe); it was moved"},
        {"save.db-wal", Odd::folder, 0, "", false, 0, "is not a file (a folder); it was moved"},
        {"save.db-wal", Odd::dangling_link, 0, "", false, 0, "(a link that points nowhere); it was moved"},
        {"save.db-wal", Odd::link_to_a_file, 0, "", true, 0, "which SQLite does not open; a copy of that file took"},
    };
    for (const Case& c : cases) {
        app::TempDir home("empire-odd");
        const fs::path dir = home.path() / "save";
        killed_game(dir);
        make_odd(dir / c.name, c.odd, home.path() / "elsewhere");
        const std::string what = std::string(c.name) + " " + std::to_string(static_cast<int>(c.odd));
        const std::string data = " --data-dir " + dir.string();

        const Result dump = app_testing::run_in(kTimeout, "dump" + data);
        ASSERT_NE(dump.code, kTimedOut) << what << ": dump waits";
        EXPECT_EQ(dump.code, c.look_code) << what << "\n" << dump.output;
        EXPECT_TRUE(has(dump, c.look_says)) << what << "\n" << dump.output;
        EXPECT_EQ(has(dump, kLevel7), c.level_seen) << what << "\n" << dump.output;

        const fs::path out = home.path() / "out.json";
        const Result exported = app_testing::run_in(kTimeout, "export-save " + out.string() + data);
        ASSERT_NE(exported.code, kTimedOut) << what << ": export-save waits";
        EXPECT_EQ(exported.code, c.look_code) << what << "\n" << exported.output;
        EXPECT_TRUE(has(exported, c.look_says)) << what << "\n" << exported.output;
        EXPECT_EQ(fs::exists(out), c.look_code == 0) << what;

        std::ofstream(home.path() / "start.scn") << "start\nquit\n";
        const Result start = app_testing::run_in(kTimeout, "script " + (home.path() / "start.scn").string() + data);
        ASSERT_NE(start.code, kTimedOut) << what << ": the start waits";
        EXPECT_EQ(start.code, c.start_code) << what << "\n" << start.output;
        EXPECT_TRUE(has(start, c.start_says)) << what << "\n" << start.output;
        EXPECT_FALSE(has(start, "unable to open")) << what << "\n" << start.output;
        if (c.start_code == 0 && c.level_seen) {
            EXPECT_TRUE(has(app_testing::run_in(kTimeout, "dump" + data), kLevel7)) << what << ": lost by the start";
        }
    }
}

// SQLite follows a save that is a link and keeps its log beside the file it leads to; the commands
// read that log too, as the game does when it opens the save.
TEST(OddSaveFiles, ASaveThatIsALinkIsReadWithTheLogBesideItsFile) {
    app::TempDir home("empire-odd");
    const fs::path real = home.path() / "real";
    killed_game(real);
    ASSERT_TRUE(fs::exists(real / "save.db-wal"));
    const fs::path dir = home.path() / "save";
    fs::create_directories(dir);
    fs::create_symlink(real / "save.db", dir / "save.db");
    const std::string data = " --data-dir " + dir.string();

    const Result dump = app_testing::run_in(kTimeout, "dump" + data);
    EXPECT_EQ(dump.code, 0) << dump.output;
    EXPECT_TRUE(has(dump, kLevel7)) << dump.output;
    const fs::path out = home.path() / "out.json";
    ASSERT_EQ(app_testing::run_in(kTimeout, "export-save " + out.string() + data).code, 0);
    std::ifstream in(out);
    const std::string exported{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(exported.find(kLevel7) != std::string::npos) << exported;

    // Beside a running game (which took its lock), the same.
    engine::Log log;
    auto game = platform::SqliteStore::open(dir, log);
    EXPECT_EQ(game->get_int("Level"), 7);
    EXPECT_TRUE(has(app_testing::run_in(kTimeout, "dump" + data), kLevel7));
}

// A text that is not UTF-8 only by being a surrogate's encoding (ED A0 80) goes out as base64: a
// JSON string cannot hold it.
TEST(OddSaveFiles, ATextOfASurrogatesBytesIsDumpedAndExported) {
    app::TempDir home("empire-odd");
    const fs::path dir = home.path() / "save";
    {
        engine::Log log;
        auto store = platform::SqliteStore::open(dir, log);
        store->set_string("Username", "\xED\xA0\x80");
    }
    const std::string data = " --data-dir " + dir.string();
    const Result dump = app_testing::run_in(kTimeout, "dump" + data);
    EXPECT_EQ(dump.code, 0) << dump.output;
    EXPECT_TRUE(has(dump, "\"base64\": \"7aCA\"")) << dump.output;
    const fs::path out = home.path() / "out.json";
    const Result exported = app_testing::run_in(kTimeout, "export-save " + out.string() + data);
    EXPECT_EQ(exported.code, 0) << exported.output;
    const Result imported = app_testing::run_in(kTimeout, "import-save " + out.string() + " --data-dir " +
                                                              (home.path() / "back").string());
    EXPECT_EQ(imported.code, 0) << imported.output;
    EXPECT_TRUE(has(app_testing::run_in(kTimeout, "dump --data-dir " + (home.path() / "back").string()),
                    "\"base64\": \"7aCA\""));
}
