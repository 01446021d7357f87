#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <fstream>
#include <iterator>

#include "save/save_json.h"
#include "app/save/save_transfer.h"
#include "app/temp_dir.h"
#include "support/files.h"
#include "support/small_disk.h"
#include "engine/log.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/store_error.h"

using app::TempDir;
namespace fs = std::filesystem;

namespace {

using testing_support::read_file;
using testing_support::write_file;


struct Saves : ::testing::Test {
    TempDir home{"empire-transfer"};
    fs::path a = home.path() / "a";
    fs::path b = home.path() / "b";
    fs::path file = home.path() / "save.json";
    engine::Log log;

    std::unique_ptr<platform::SqliteStore> open(const fs::path& dir) { return platform::SqliteStore::open(dir, log); }
};

}  // namespace

TEST_F(Saves, ExportThenImportMovesEveryValueBitForBit) {
    {
        auto s = open(a);
        s->set_float("TotalWeat", std::bit_cast<float>(0x7fc00abcu));
        s->set_float("TotalWood", -0.0f);
        s->set_int("Tenkaido_building", 29);
        s->set_string("Username", std::string("\xff Kaido\0", 8));
        s->end_frame();  // committed, not flushed: the export must still see it
    }
    ASSERT_EQ(app::export_save(a, file, log), 4u);
    const app::ImportResult r = app::import_save(b, file);
    EXPECT_EQ(r.keys, 4u);
    EXPECT_TRUE(r.previous.empty());  // b had no save
    auto s = open(b);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s->get_float("TotalWeat")), 0x7fc00abcu);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s->get_float("TotalWood")), 0x80000000u);
    EXPECT_EQ(s->get_int("Tenkaido_building"), 29);
    EXPECT_EQ(s->get_string("Username"), std::string("\xff Kaido\0", 8));
}

TEST_F(Saves, ImportReplacesTheSaveInOneStepAndKeepsThePreviousOne) {
    // The old save has a commit still in its write-ahead log, as after a crash.
    {
        auto s = open(b);
        s->set_int("Old", 1);
        s->set_int("Shared", 1);
        s->save();
        s->set_int("InLog", 7);
        s->end_frame();
        s->abandon();
    }
    write_file(file, R"({"format": "empire-save", "version": 1, "entries": [
        {"key": "Shared", "kind": "integer", "value": 2}]})");
    const app::ImportResult r = app::import_save(b, file);
    ASSERT_FALSE(r.previous.empty());
    EXPECT_EQ(r.previous.parent_path(), b);
    EXPECT_NE(r.previous.filename().string().find("save.db.before-import-"), std::string::npos);
    {
        auto s = open(b);
        // Only the imported key. The old log was folded into the kept copy before the swap;
        // ImportOverADamagedSaveNeverReplaysItsLeftoverLog covers a log that cannot be folded.
        EXPECT_EQ(s->entries().size(), 1u);
        EXPECT_EQ(s->get_int("Shared"), 2);
    }
    // The kept save is a working database with every value, the logged one too.
    const fs::path look = home.path() / "look";
    fs::create_directories(look);
    fs::copy_file(r.previous, platform::SavePaths(look).save_file());
    auto old = open(look);
    EXPECT_EQ(old->get_int("Old"), 1);
    EXPECT_EQ(old->get_int("InLog"), 7);
    EXPECT_FALSE(fs::exists(b / "import.tmp"));
}

TEST_F(Saves, ImportOverADamagedSaveNeverReplaysItsLeftoverLog) {
    // A save whose file is damaged while its write-ahead log still holds a commit: its header's
    // page size no longer matches the log's, so SQLite can neither fold the log in nor drop it,
    // and only removing it keeps it off the new file.
    {
        auto s = open(b);
        s->set_int("Old", 1);
    }  // closed: the file holds it all
    {
        auto s = open(b);
        s->set_int("InLog", 7);
        s->end_frame();
        s->abandon();
    }
    const platform::SavePaths paths(b);
    const fs::path wal = paths.save_file().string() + "-wal";
    ASSERT_TRUE(fs::exists(wal));
    const std::string old_log = read_file(wal);
    std::string damaged = read_file(paths.save_file());
    damaged[16] = 4;  // the header's page size: 1024 bytes, not the log's 4096
    damaged[17] = 0;
    write_file(paths.save_file(), damaged);

    write_file(file, R"({"format": "empire-save", "version": 1, "entries": [
        {"key": "Shared", "kind": "integer", "value": 2}]})");
    const app::ImportResult r = app::import_save(b, file);
    ASSERT_FALSE(r.previous.empty());
    // The damaged save and its log are kept as they were.
    EXPECT_TRUE(read_file(r.previous) == damaged);
    EXPECT_TRUE(read_file(r.previous.string() + "-wal") == old_log);
    EXPECT_FALSE(fs::exists(wal));
    auto s = open(b);
    EXPECT_EQ(s->entries().size(), 1u);
    EXPECT_EQ(s->get_int("Shared"), 2);
    EXPECT_FALSE(s->has_key("InLog"));
    for (const auto& e : log.entries()) EXPECT_EQ(e.level, engine::LogLevel::info) << e.text;
}

TEST_F(Saves, ABadFileChangesNothing) {
    {
        auto s = open(b);
        s->set_int("Kept", 1);
    }
    const std::string before = read_file(platform::SavePaths(b).save_file());
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(b)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto files = listing();
    // Valid up to its last entry: nothing of it may land.
    write_file(file, R"({"format": "empire-save", "version": 1, "entries": [
        {"key": "Kept", "kind": "integer", "value": 5},
        {"key": "Bad", "kind": "float", "value": 1, "bits": "0x00000000"}]})");
    EXPECT_THROW(app::import_save(b, file), app::SaveFileError);
    EXPECT_THROW(app::import_save(b, home.path() / "missing.json"), app::SaveFileError);
    EXPECT_EQ(read_file(platform::SavePaths(b).save_file()), before);
    EXPECT_EQ(listing(), files);
}

TEST_F(Saves, ASaveThatDoesNotFitOnTheDiskChangesNothing) {
    std::vector<engine::StoreEntry> entries;
    for (int i = 0; i < 20'000; ++i) entries.push_back({"Key" + std::to_string(i), std::string(40, 'x')});
    write_file(file, save::save_to_json(entries));
    for (const auto kind : testing_support::SmallDisk::kinds()) {
        testing_support::SmallDisk disk(kind);
        const fs::path dir = disk.path() / "save";
        open(dir)->set_int("Kept", 1);
        const std::string before = read_file(platform::SavePaths(dir).save_file());
        disk.leave_free(64 << 10);
        try {
            app::import_save(dir, file);
            ADD_FAILURE() << testing_support::SmallDisk::name(kind) << ": imported onto a full disk";
        } catch (const platform::StoreError& e) {
            EXPECT_EQ(e.reason(), platform::StoreError::Reason::cannot_write) << e.what();
            EXPECT_NE(std::string(e.what()).find("nothing was changed"), std::string::npos) << e.what();
        }
        disk.free();
        EXPECT_EQ(read_file(platform::SavePaths(dir).save_file()), before);
        EXPECT_FALSE(fs::exists(dir / "import.tmp")) << testing_support::SmallDisk::name(kind);
    }
}

TEST_F(Saves, ImportIsRefusedWhileAGameRunsOnTheSave) {
    auto running = open(b);
    running->set_int("Playing", 1);
    write_file(file, R"({"format": "empire-save", "version": 1, "entries": []})");
    try {
        app::import_save(b, file);
        ADD_FAILURE() << "imported under a running game";
    } catch (const platform::StoreError& e) {
        EXPECT_EQ(e.reason(), platform::StoreError::Reason::already_running);
    }
    EXPECT_EQ(running->get_int("Playing"), 1);
}

TEST_F(Saves, ExportOfAFolderWithoutASaveSaysSo) {
    EXPECT_FALSE(app::save_exists(a));
    EXPECT_THROW(app::export_save(a, file, log), app::SaveFileError);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Saves, AnImportThatCannotKeepThePreviousSaveLeavesNoPartOfIt) {
    // Only a disk that is really full lets the new save be written and then the copy of the old
    // one fail half-way: the cap on file sizes stops every file at the same size.
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    std::unique_ptr<testing_support::SmallDisk> disk;
    try {
        disk = std::make_unique<testing_support::SmallDisk>(testing_support::SmallDisk::Kind::tmpfs);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    const fs::path dir = disk->path() / "save";
    {
        auto s = open(dir);
        for (int i = 0; i < 30; ++i) s->set_string("Old" + std::to_string(i), std::string(100'000, 'o'));
    }  // closed: a 3 MB file with no log
    const std::string before = read_file(platform::SavePaths(dir).save_file());
    write_file(file, R"({"format": "empire-save", "version": 1, "entries": [
        {"key": "New", "kind": "integer", "value": 2}]})");
    // Room for the new save (a few hundred KiB), not for a copy of the old one.
    disk->leave_free(1 << 20);
    try {
        app::import_save(dir, file);
        ADD_FAILURE() << "imported with no room to keep the previous save";
    } catch (const platform::StoreError& e) {
        EXPECT_EQ(e.reason(), platform::StoreError::Reason::cannot_write) << e.what();
        EXPECT_NE(std::string(e.what()).find("nothing was changed"), std::string::npos) << e.what();
    }
    disk->free();
    for (const auto& e : fs::directory_iterator(dir)) {
        EXPECT_EQ(e.path().filename().string().find("before-import"), std::string::npos) << e.path();
        EXPECT_NE(e.path().filename(), "import.tmp");
    }
    EXPECT_TRUE(read_file(platform::SavePaths(dir).save_file()) == before);
}

// An export refuses, before it writes anything, a save larger as a file than an import takes
// (save_json_test has the round trip at the limit's edge).
TEST_F(Saves, AnExportLargerThanAnImportTakesIsRefusedBeforeItWrites) {
    const std::size_t bare = save::save_to_json({{"Big", std::string()}}).size();
    app::replace_save(a, {{"Big", std::string(save::kMaxFileBytes + 1 - bare, 'w')}});
    try {
        app::export_save(a, file, log);
        ADD_FAILURE() << "exported a file that no import takes";
    } catch (const app::SaveFileError& e) {
        EXPECT_NE(std::string(e.what()).find("as JSON it is 67108865 bytes, more than the 64 MiB a save file may be; "
                                             "nothing was written"),
                  std::string::npos)
            << e.what();
    }
    for (const auto& e : fs::directory_iterator(home.path())) {
        EXPECT_EQ(e.path().filename().string().find("save.json"), std::string::npos) << e.path();
    }
}
