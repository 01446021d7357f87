/*
 * Exercises a preference store kept in an SQLite database. Reads see a write at once, but it stays
 * pending until end_frame(), save() or closing the store commits it. The tests mostly write
 * through one store, let it go or abandon() it as a crash would, then open the same directory
 * again and compare. The first store has to be gone by then, because a second one on the same save
 * is refused. Others look at the write-ahead log's file, at failing writes, at backups and at
 * unusual paths.
 */
#include "platform/desktop/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/log.h"
#include "platform/desktop/durable_files.h"
#include "platform/desktop/log_check.h"
#include "platform/desktop/store_error.h"
#include "platform/desktop/temp_dir.h"

namespace platform {
namespace {

using engine::StoredValue;
using testing::TempDir;

// Builds the float from its exact bits, which a decimal literal cannot do for a NaN with a
// payload; 0x80000000 gives -0.0.
float from_bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// Values that a careless store loses: float bit patterns that a double or a text round trip
// changes, texts that break C strings or SQL built by hand, and keys of the same sort.
struct Case {
    const char* name;
    std::string key;
    StoredValue value;
};

std::vector<Case> tricky_values() {
    using namespace std::string_literals;
    // The s suffix keeps the full length of a literal, where a plain one would end at its first
    // NUL: "a\0b\0\0c"s has 6 characters.
    return {
        {"negative zero", "TotalWeat", from_bits(0x80000000u)},
        {"quiet NaN with payload", "nan payload", from_bits(0x7fc12345u)},
        {"signalling NaN", "snan", from_bits(0x7f800001u)},
        {"negative NaN", "neg nan", from_bits(0xffc00001u)},
        {"smallest denormal", "denormal min", from_bits(0x00000001u)},
        {"largest denormal", "denormal max", from_bits(0x007fffffu)},
        {"infinity", "inf", std::numeric_limits<float>::infinity()},
        {"minus infinity", "-inf", -std::numeric_limits<float>::infinity()},
        {"a plain float", "plain", 1234.5678f},
        {"smallest int", "int min", std::numeric_limits<std::int32_t>::min()},
        {"largest int", "int max", std::numeric_limits<std::int32_t>::max()},
        {"zero int", "zero", std::int32_t{0}},
        {"empty text", "empty", ""s},
        {"text with NULs", "nul text", "a\0b\0\0c"s},
        {"text with quotes and SQL", "sql", "'); DROP TABLE preferences; -- \"x\" `y`"s},
        {"text with newlines", "lines", "one\ntwo\r\nthree\n"s},
        {"invalid UTF-8", "bad utf8", "\xff\xfe\xc0\x80 \xed\xa0\x80"s},
        {"a long text", "long", std::string(100'000, 'w') + "end"},
        {"key with NUL", "key\0with nul"s, std::int32_t{7}},
        {"key with quote", "it's \"quoted\"", std::int32_t{8}},
        {"key of invalid UTF-8", "\xff\xfe key"s, "v"s},
        {"a ticks text", "CountdownEndTimeWeat", "638700000000000000"s},
    };
}

// The variant holds one kind at a time, so exactly one of the three setters runs.
void write(engine::PreferenceStore& store, const std::string& key, const StoredValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v)) store.set_int(key, *i);
    if (const auto* f = std::get_if<float>(&v)) store.set_float(key, *f);
    if (const auto* s = std::get_if<std::string>(&v)) store.set_string(key, *s);
}

// Compares floats by their bits: NaN != NaN and -0.0 == 0.0 would hide the faults looked for.
void expect_same(const StoredValue* got, const StoredValue& want, const char* name) {
    ASSERT_NE(got, nullptr) << name;
    // The kind is compared first: std::get<float> below would throw if the store had returned
    // another one. A failed ASSERT leaves only this helper, and the calling test goes on to its
    // next case.
    ASSERT_EQ(got->index(), want.index()) << name;
    if (const auto* f = std::get_if<float>(&want)) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*got)), std::bit_cast<std::uint32_t>(*f)) << name;
    } else {
        EXPECT_EQ(*got, want) << name;
    }
}

class SqliteStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteStore> open() { return SqliteStore::open(dir_.path(), log_); }

    // Shared by the stores a test opens one after another, so a later one finds what an earlier
    // one left.
    TempDir dir_;
    engine::Log log_;
};

TEST_F(SqliteStoreTest, ValuesKeepKindAndEveryBitAcrossReopen) {
    const auto cases = tricky_values();
    {
        auto store = open();
        for (const Case& c : cases) write(*store, c.key, c.value);
        // Read back once before the save, from the store that took the writes, and again below
        // from a new one, which can only know what reached the disk.
        for (const Case& c : cases) expect_same(store->find(c.key), c.value, c.name);
        store->save();
    }
    auto store = open();
    // The count shows that no two keys were merged and that no extra one was made up.
    EXPECT_EQ(store->entries().size(), cases.size());
    for (const Case& c : cases) expect_same(store->find(c.key), c.value, c.name);
}

TEST_F(SqliteStoreTest, ReadWithAnotherKindGivesDefaultAndWarns) {
    {
        auto store = open();
        store->set_int("Weat_building", 3);
        store->set_string("Username", "Kaido");
    }
    auto store = open();
    // Drops the messages from opening, so that the three entries counted below come from the three
    // mismatched reads.
    log_.clear();
    EXPECT_EQ(store->get_float("Weat_building", 9.5f), 9.5f);
    EXPECT_EQ(store->get_string("Weat_building", "fallback"), "fallback");
    EXPECT_EQ(store->get_int("Username", 42), 42);
    // A read of the right kind still finds 3 and adds no warning, so the mismatched reads left the
    // value alone.
    EXPECT_EQ(store->get_int("Weat_building"), 3);
    ASSERT_EQ(log_.entries().size(), 3u);
    for (const auto& e : log_.entries()) EXPECT_EQ(e.level, engine::LogLevel::warning);
    EXPECT_TRUE(log_.contains(
        "Preference \"Weat_building\" holds a int and was read as another kind; using the default"));
}

TEST_F(SqliteStoreTest, ALaterWriteOfAnotherKindReplacesKindAndValue) {
    {
        auto store = open();
        store->set_int("k", 1);
        // Commits between the writes, so the next one has to replace a stored value of another
        // kind and not just a pending one.
        store->end_frame();
        store->set_string("k", "text now");
        store->end_frame();
        store->set_float("k", 2.5f);
        store->set_float("k", 3.5f);  // twice in one frame: the last one counts
        store->save();
    }
    auto store = open();
    EXPECT_EQ(store->get_float("k"), 3.5f);
    EXPECT_EQ(store->entries().size(), 1u);
}

TEST_F(SqliteStoreTest, AbandonKeepsWhatEndFrameCommittedAndDropsTheRest) {
    {
        auto store = open();
        store->set_int("committed", 1);
        store->set_float("TotalPower", 12.0f);
        store->end_frame();
        store->set_int("committed", 2);  // not committed: lost, like a crash mid-frame
        store->set_int("pending", 3);
        // Two keys wait: the rewritten "committed" and the new "pending".
        EXPECT_EQ(store->pending(), 2u);
        store->abandon();
    }
    auto store = open();
    EXPECT_EQ(store->get_int("committed"), 1);
    EXPECT_EQ(store->get_float("TotalPower"), 12.0f);
    EXPECT_FALSE(store->has_key("pending"));
}

// A game left open commits a frame now and then for hours without a save: its log is folded
// as it goes instead of growing to many megabytes, and nothing committed is lost.
TEST_F(SqliteStoreTest, FrameCommitsFoldTheLogAsTheyGo) {
    const auto save = dir_.path() / "save.db";
    auto store = open();
    store->set_int("counter", 0);
    store->save();
    std::uintmax_t largest = 0;
    for (std::int32_t n = 1; n <= 4000; ++n) {
        store->set_int("counter", n);
        store->end_frame();
        if (n % 100 == 0) largest = std::max(largest, std::filesystem::file_size(with_suffix(save, "-wal")));
    }
    // The limit is 3 MiB. Without folding, 4000 commits of even one 4096-byte page would take more
    // than 16 million bytes.
    EXPECT_LT(largest, 3u << 20) << "the log's file, at its largest";
    store->abandon();
    auto reopened = open();
    EXPECT_EQ(reopened->get_int("counter"), 4000);
}

TEST_F(SqliteStoreTest, CommitsIntoTheRoomWrittenAheadOfTheLogAreReplayedAfterACrash) {
    const auto save = dir_.path() / "save.db";
    // One frame of the log is a header followed by one database page, taken as 4096 bytes here.
    const auto frame = static_cast<std::uintmax_t>(kFrameHeaderBytes) + 4096;
    auto store = open();
    store->set_int("counter", 0);
    store->save();
    const auto frames_at_save = static_cast<std::uintmax_t>(check_log_file(save).frames);
    EXPECT_GE(std::filesystem::file_size(with_suffix(save, "-wal")), kLogHeaderBytes + (frames_at_save + 100) * frame)
        << "the save wrote room ahead of the log";
    // Frames of several pages each, so that commits and saves fill the room past its first blocks.
    for (std::int32_t n = 1; n <= 60; ++n) {
        store->set_int("counter", n);
        // 6000 characters do not fit in one 4096-byte page, so a write touches several. The key
        // and the letter follow from n: 57 writes "bulk1" full of 'f', as 57 % 4 is 1 and 57 % 26
        // is 5.
        store->set_string("bulk" + std::to_string(n % 4), std::string(6000, static_cast<char>('a' + n % 26)));
        if (n % 10 == 0) {
            store->save();
        } else {
            store->end_frame();
        }
    }
    store->abandon();
    // The log is examined before the save is opened again, while it is still as the abandoned
    // store left it.
    const LogCheck check = check_log_file(save);
    EXPECT_FALSE(check.damaged) << check.why;
    // Each of the 60 rounds changes data and commits, and so adds at least one frame.
    EXPECT_GT(static_cast<std::uintmax_t>(check.frames), frames_at_save + 60);

    log_.clear();
    auto reopened = open();
    EXPECT_EQ(reopened->get_int("counter"), 60);
    // The last four rounds cover the four keys: 57, 58, 59 and 60 write bulk1, bulk2, bulk3 and
    // bulk0.
    for (int n = 57; n <= 60; ++n) {  // the last frames to write each bulk key
        EXPECT_EQ(reopened->get_string("bulk" + std::to_string(n % 4)), std::string(6000, static_cast<char>('a' + n % 26)));
    }
    // Replaying the log is expected to be silent. The streamed text is evaluated only on failure,
    // so entries()[0] is not touched when the list is empty.
    EXPECT_TRUE(log_.entries().empty()) << log_.entries()[0].text;
}

TEST_F(SqliteStoreTest, ClosingWithoutSaveKeepsTheWrites) {
    {
        auto store = open();
        store->set_float("TotalPower", 77.0f);
    }
    // No save() or end_frame() came before, so the value can only have been written as the store
    // closed.
    EXPECT_EQ(open()->get_float("TotalPower"), 77.0f);
}

TEST_F(SqliteStoreTest, ANewGameIsEmptyAndSaysSo) {
    auto store = open();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_EQ(store->get_float("TotalWeat"), 0.0f);
    EXPECT_TRUE(log_.contains("Starting a new game: " + (dir_.path() / "save.db").string()));
}

TEST_F(SqliteStoreTest, ASecondGameOnTheSameSaveIsRefused) {
    auto first = open();
    const std::string expected = "Empire is already running with this save: " + (dir_.path() / "save.db").string();
    try {
        open();
        FAIL() << "a second store opened the same save";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.reason(), StoreError::Reason::already_running);
        EXPECT_EQ(std::string(e.what()), expected);
    }

    // Another process is refused the same way.
    const pid_t pid = fork();
    // The child reports through its exit code: 0 for the expected refusal, 1 if the save opened, 2
    // for another reason or text. It leaves with _exit(), which skips the destructors; a normal
    // return would run the rest of the tests twice and remove the directory the parent still uses.
    if (pid == 0) {
        engine::Log log;
        try {
            SqliteStore::open(dir_.path(), log);
        } catch (const StoreError& e) {
            _exit(e.reason() == StoreError::Reason::already_running && e.what() == expected ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // Once the first lets go (as a killed one would), the save opens again.
    first->abandon();
    EXPECT_NO_THROW(open());
}

// Caps the size of any file this process writes (root is bound by it too), so that SQLite's
// writes fail as on a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that SQLite can report.
        old_handler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit cap = old_;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // one again without privileges.
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

TEST_F(SqliteStoreTest, AFailedWriteIsLoggedOnceAndKeptUntilItWorks) {
    auto store = open();
    store->set_int("before", 1);
    store->save();
    log_.clear();
    {
        // Leaves the log 4096 bytes to grow past its present size, far too little for the
        // 2,000,000 characters written below.
        FileSizeCap cap(std::filesystem::file_size(dir_.path() / "save.db-wal") + 4096);
        // Longer than the room the log keeps written ahead of it since the save.
        store->set_string("InventoryData", std::string(2'000'000, 'j'));
        store->end_frame();
        store->end_frame();
        store->save();
        EXPECT_EQ(store->get_string("InventoryData").size(), 2'000'000u) << "reads still see the write";
        EXPECT_EQ(store->pending(), 1u);
    }
    // Three attempts failed, two end_frame() calls and a save(), yet only the first is logged.
    ASSERT_EQ(log_.entries().size(), 1u);
    EXPECT_EQ(log_.entries()[0].level, engine::LogLevel::error);
    EXPECT_EQ(log_.entries()[0].text.rfind("Could not write the save ", 0), 0u) << log_.entries()[0].text;

    // The cap ended with the block above, so the value still pending can now be written without
    // being set again.
    store->save();
    EXPECT_EQ(store->pending(), 0u);
    EXPECT_TRUE(log_.contains("The save is written again: " + (dir_.path() / "save.db").string()));
    // Abandoned, not closed, so what is read next was put on disk by the save() above.
    store->abandon();
    auto reopened = open();
    EXPECT_EQ(reopened->get_string("InventoryData").size(), 2'000'000u);
    EXPECT_EQ(reopened->get_int("before"), 1);
}

TEST_F(SqliteStoreTest, BackupIsASelfContainedCopyOfTheFlushedState) {
    auto store = open();
    store->set_string("Username", "Kaido");
    // The name has not been committed yet, so backup() has to flush it first to have it in the
    // copy.
    ASSERT_TRUE(store->backup());
    store->set_string("Username", "changed after the backup");
    store->save();
    const auto bak = dir_.path() / "save.db.bak";
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "save.db.bak-wal"));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "save.db.bak.tmp"));

    // Opened as a save of its own, the backup holds the state at the time it was taken.
    TempDir other;
    // Only the one file is copied; anything left in a log beside it would be missing here.
    std::filesystem::copy_file(bak, other.path() / "save.db");
    engine::Log log;
    auto copy = SqliteStore::open(other.path(), log);
    EXPECT_EQ(copy->get_string("Username"), "Kaido");
    // An empty log also means that the copy was not taken for a new game, which would have been
    // announced.
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Folder names SQLite would take for a URI, and one too long for it.
TEST(StorePaths, AFolderNamedLikeAURIIsAFolder) {
    TempDir dir;
    const auto cwd = std::filesystem::current_path();
    // The names must stay relative to begin with "file:", so the test moves into its own
    // directory; an absolute path would start with a slash.
    std::filesystem::current_path(dir.path());
    engine::Log log;
    for (const char* name : {"file:x?mode=memory", "file:saves"}) {
        // The store is a temporary that closes at the end of this statement. That writes the value
        // and frees the save for the second open below.
        SqliteStore::open(name, log)->set_int("Here", 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / name / "save.db")) << name;
        EXPECT_EQ(SqliteStore::open(name, log)->get_int("Here"), 1) << name;
    }
    // Goes back before the directory is removed at the end of the test, so later tests do not
    // start in a folder that is gone.
    std::filesystem::current_path(cwd);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x")) << "nothing went where the URI would point";
}

TEST(StorePaths, APathTooLongForSQLiteSaysSoAndCreatesNothing) {
    TempDir dir;
    // Each name is short enough for a folder, but together they make a path of more than 600
    // characters.
    const auto long_dir = dir.path() / std::string(200, 'b') / std::string(200, 'c') / std::string(200, 'd');
    engine::Log log;
    try {
        SqliteStore::open(long_dir, log);
        FAIL() << "opened a save at " << long_dir;
    } catch (const StoreError& e) {
        EXPECT_EQ(e.reason(), StoreError::Reason::cannot_write);
        EXPECT_NE(std::string(e.what()).find("is too long for SQLite"), std::string::npos) << e.what();
    }
    // The refusal has to come before any of the nested folders is made.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace platform
