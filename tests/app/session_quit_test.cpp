/*
 * Plays the tiny scene into a real save, makes writing fail (a disk filled mid-game, or a folder
 * in the backup's way), then quits and compares three things: what quit() returned, what the log
 * told, and what a fresh read of the files holds. The scene stores its game time as GameTime on
 * every frame, so that one value shows how far the disk has kept up with the game.
 */
#include <gtest/gtest.h>

#include "app/session.h"
#include "app/temp_dir.h"
#include "platform/desktop/sqlite_store.h"
#include "engine/log.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/save_reader.h"
#include "support/small_disk.h"
#include "tiny_scene.h"

namespace {

using testing_support::SmallDisk;

// Reads through its own log, so nothing it reports mixes with the session's messages. A save
// without the key gives -1, which fails both the equality and the above-zero checks.
float game_time_on_disk(const std::filesystem::path& dir) {
    engine::Log log;
    for (const auto& e : platform::read_save(dir, log)) {
        if (e.key == "GameTime") return std::get<float>(e.value);
    }
    return -1;
}

class QuitOnAFullDisk : public ::testing::TestWithParam<SmallDisk::Kind> {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) session_.frame(1.0 / 60);
    }

    // Declaration order matters: dir_ is built from disk_ and session_ from dir_, and destruction
    // runs backwards, so the session goes before the disk it writes to.
    SmallDisk disk_{GetParam()};
    std::filesystem::path dir_ = disk_.path() / "save";
    app::Session session_{app_testing::tiny_options(dir_)};
};

// After the quit the value on disk is the value in the game, or the player was told.
TEST_P(QuitOnAFullDisk, AFullSecondLosesNothing) {
    session_.start();
    session_.settle(1.0 / 60);
    frames(30);
    disk_.fill();
    // Sixty frames of 1/60 s: GameTime moves on by about a second while the disk is full.
    frames(60);
    disk_.free();
    frames(5);
    // Taken before quit(), so the file is compared with the last value the game itself held.
    const float in_game = session_.store().get_float("GameTime");
    EXPECT_TRUE(session_.quit());
    EXPECT_EQ(game_time_on_disk(dir_), in_game);
}

TEST_P(QuitOnAFullDisk, StillFullAtTheQuitSaysSoAndWhy) {
    session_.start();
    session_.settle(1.0 / 60);
    frames(30);
    disk_.fill();
    session_.store().set_string("InventoryData", std::string(512u << 10, 'j'));  // more than a fold frees
    frames(10);
    EXPECT_FALSE(session_.quit());
    const std::string start =
        "The latest progress could not be saved to " + platform::SavePaths(dir_).save_file().string() + ": ";
    int said = 0;
    for (const auto& e : session_.log().entries()) {
        // rfind from position 0 matches only at the start of the text; the reason after the colon
        // varies and is left unchecked.
        if (e.level == engine::LogLevel::error && e.text.rfind(start, 0) == 0) {
            ++said;
            EXPECT_NE(e.text.find("It is lost when the game closes."), std::string::npos) << e.text;
        }
    }
    EXPECT_EQ(said, 1) << "said once, though the flush was tried again";
    disk_.free();
    EXPECT_GT(game_time_on_disk(dir_), 0) << "what was committed before stays readable";
}

// A backup that the quit could not write (here a folder stands where its copy is written) is told,
// kept due in the save, and written at the next game's first pause.
TEST(QuitBackup, OneThatFailedIsToldAndWrittenAtTheNextPause) {
    app::TempDir dir("empire-backup");
    const platform::SavePaths paths(dir.path());
    app::Session session{app_testing::tiny_options(dir.path())};
    session.start();
    session.settle(1.0 / 60);
    const std::filesystem::path blocker = paths.backup_file().string() + ".tmp";
    // The folder is given a child because a plain remove or rename cannot displace a folder that
    // is not empty.
    std::filesystem::create_directories(blocker / "in the way");
    EXPECT_TRUE(session.quit()) << "the progress itself is saved";
    const std::vector<std::string> notes = session.log().take_player_notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rfind("The backup copy could not be written: ", 0), 0u) << notes[0];
    EXPECT_FALSE(std::filesystem::exists(paths.backup_file()));

    std::filesystem::remove_all(blocker);
    session.start();
    session.settle(1.0 / 60);
    // Still absent after the restart, so the file found below comes from the pause.
    EXPECT_FALSE(std::filesystem::exists(paths.backup_file()));
    session.pause(true);
    EXPECT_TRUE(std::filesystem::exists(paths.backup_file()));
    EXPECT_TRUE(session.log().take_player_notes().empty());
    EXPECT_FALSE(session.sqlite_store().backup_due());
}

INSTANTIATE_TEST_SUITE_P(Disks, QuitOnAFullDisk, ::testing::ValuesIn(SmallDisk::kinds()),
                         [](const auto& info) { return std::string(SmallDisk::name(info.param)); });

}  // namespace
