/*
 * Tests where the desktop game puts exported files and how its settings panel host exports and
 * imports a save while the game runs. The folder choice is tested by itself, with a made-up
 * environment in place of the process's own. The other tests share a fixture that starts a real
 * session on a temporary save and attaches a host to it. An import goes through import_file, which
 * either reports on the panel or opens a question; after Replace is clicked, take_pending hands
 * over the world that takes the old one's place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/game_scenes.h"
#include "app/save/desktop_save_host.h"
#include "app/save/download_dir.h"
#include "app/session.h"
#include "app/temp_dir.h"
#include "support/files.h"
#include "engine/ui.h"
#include "game/rules/keys.h"
#include "platform/desktop/save_paths.h"
#include "save/save_json.h"

using app::TempDir;
namespace fs = std::filesystem;

namespace {

using testing_support::read_file;
using testing_support::write_file;

// Stands in for the process environment, so that a test depends on no variable of the machine it
// runs on.
struct Env {
    std::map<std::string, std::string> vars;
    app::DesktopSaveHost::Env get() const {
        // The function keeps a pointer to this Env, and the texts it returns belong to the map.
        // The Env must therefore outlive whoever holds the function, and its entries must stay
        // unchanged while a returned text is in use.
        return [this](const char* name) {
            auto it = vars.find(name);
            return it == vars.end() ? static_cast<const char*>(nullptr) : it->second.c_str();
        };
    }
};

TEST(DownloadDir, TheDesktopsDownloadFolderElseDownloadsElseTheSaveFolder) {
    TempDir t("empire-downloads");
    const fs::path home = t.path() / "home", data = t.path() / "data", dl = home / "Dl", downloads = home / "Downloads";
    fs::create_directories(dl);
    fs::create_directories(home / ".config");
    fs::create_directories(t.path() / "xdg");
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        const char* user_dirs;  // the content of ~/.config/user-dirs.dirs, or null
        bool make_downloads;
        fs::path want;
    };
    // The variable wins even though Downloads exists. An entry in user-dirs.dirs counts only when
    // it names an existing folder other than the home itself: "$HOME/" and "$HOME/Nope" both fall
    // through to Downloads. The save folder is what remains when there is no Downloads or no HOME.
    const Case cases[] = {
        {"variable", {{"HOME", home}, {"XDG_DOWNLOAD_DIR", (t.path() / "xdg").string()}}, nullptr, true, t.path() / "xdg"},
        {"user-dirs", {{"HOME", home}}, "# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Dl\"\n", true, dl},
        {"user-dirs names home", {{"HOME", home}}, "XDG_DOWNLOAD_DIR=\"$HOME/\"\n", true, downloads},
        {"user-dirs names a missing folder", {{"HOME", home}}, "XDG_DOWNLOAD_DIR=\"$HOME/Nope\"\n", true, downloads},
        {"no Downloads", {{"HOME", home}}, nullptr, false, data},
        {"no home", {}, nullptr, false, data},
    };
    for (const Case& c : cases) {
        // The cases share one home, so what the last one left is removed first; otherwise its
        // user-dirs.dirs or its Downloads would decide this case too. Removing a file that is not
        // there is no error.
        fs::remove(home / ".config" / "user-dirs.dirs");
        if (c.user_dirs != nullptr) write_file(home / ".config" / "user-dirs.dirs", c.user_dirs);
        fs::remove_all(downloads);
        if (c.make_downloads) fs::create_directories(downloads);
        Env env{c.vars};
        EXPECT_EQ(app::download_dir(data, env.get()), c.want) << c.name;
    }
}

// A returning player's game in a real save, with the desktop's settings panel host.
struct DesktopGame : ::testing::Test {
    TempDir home{"empire-desktop-host"};
    fs::path data = home.path() / "save";
    fs::path downloads = home.path() / "Downloads";
    // Declared before the host, which is given a function that points into it. Members are
    // destroyed in reverse order, so the host goes first, then the session it refers to, then
    // this, and the temporary folder last.
    Env env{{{"HOME", home.path().string()}}};
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::DesktopSaveHost> host;

    void SetUp() override {
        fs::create_directories(downloads);
        app::SessionOptions o;
        o.data_dir = data;
        // A fixed clock makes the export's file name predictable: 1800000000 seconds after the
        // Unix epoch is 2027-01-15 08:00:00 UTC.
        o.manual_clock_start = engine::kUnixEpochTicks + 1'800'000'000LL * engine::kTicksPerSecond;
        o.register_scenes = app::register_game_scenes;
        o.print_log = false;
        session = std::make_unique<app::Session>(std::move(o));
        session->start();
        // These keys are set in a first run and the session is then quit and started again, so the
        // second start finds them as a returning player's would and opens in the Game scene.
        session->store().set_int(game::keys::kRemoveCreateUsername, 1);
        session->store().set_int(game::keys::kHasSeenMessage, 1);
        session->store().set_string(game::keys::kUsername, "Old Kaido");
        session->quit();
        session->start();
        host = std::make_unique<app::DesktopSaveHost>(*session, env.get());
        host->attach();
        session->settle(1.0 / 60);
    }
    // The helpers look their object up anew on each call, because an import may replace the world
    // and a kept pointer would then lead to a destroyed object. The path must exist in the current
    // world: the result is used unchecked.
    std::string status() {
        return session->world().find_path("Canvas/SettingsPanel/Status")->get<engine::Label>()->text();
    }
    std::string text(const char* path) { return session->world().find_path(path)->get<engine::Label>()->text(); }
    void click(const char* path) { session->world().find_path(path)->get<engine::Button>()->click(); }
    bool question_open() {
        return session->world().find_path("Canvas/ImportQuestion")->get<engine::PanelGroup>()->is_open();
    }
    bool panel_open() {
        return session->world().find_path("Canvas/SettingsPanel")->get<engine::PanelGroup>()->is_open();
    }
};

TEST_F(DesktopGame, ExportWritesTheSaveIntoDownloadsAndSaysWhere) {
    ASSERT_EQ(session->world().scene_name(), "Game");
    const std::string said = host->export_save();
    const fs::path file = downloads / "empire-save-20270115T080000Z.json";
    EXPECT_EQ(said, "Saved to " + file.string());
    std::string why;
    auto entries = save::save_from_json(read_file(file), &why);
    ASSERT_TRUE(entries) << why;
    // Comparing both sides as JSON checks the keys, kinds and values at once.
    EXPECT_EQ(save::save_to_json(*entries), save::save_to_json(session->store().entries()));
}

TEST_F(DesktopGame, ABadFileChangesNothingAndThePanelSaysWhy) {
    const std::string before = save::save_to_json(session->store().entries());
    engine::World* world = &session->world();
    struct Case {
        const char* file;
        const char* content;  // null: no such file
        const char* said;
    };
    // One case for each way to fail early: no file, JSON cut off inside its entries, and a
    // well-formed file of format version 2.
    const Case cases[] = {
        {"missing.json", nullptr, "Cannot read"},
        {"broken.json", "{\"format\": \"empire-save\", \"version\": 1, \"entries\": [",
         "Cannot import broken.json. The file is damaged at line 1. Nothing was changed."},
        {"newer.json", "{\"format\": \"empire-save\", \"version\": 2, \"entries\": []}",
         "This save comes from a newer version of Empire"},
    };
    for (const Case& c : cases) {
        if (c.content != nullptr) write_file(home.path() / c.file, c.content);
        // The world returned is the one already running: a refused file neither rebuilds the game
        // nor, as the open panel shows, leaves the player without an answer.
        EXPECT_EQ(&host->import_file(home.path() / c.file), world) << c.file;
        EXPECT_NE(status().find(c.said), std::string::npos) << c.file << ": " << status();
        EXPECT_TRUE(panel_open()) << c.file;
    }
    // The technical reason goes to the log.
    bool logged = false;
    for (const engine::LogEntry& e : session->log().entries()) {
        logged = logged || e.text.find("the save format version 2 is not one this Empire reads") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(save::save_to_json(session->store().entries()), before);
}

TEST_F(DesktopGame, AGoodFileReplacesTheSaveKeepsTheOldOneAndRestartsTheGame) {
    const std::vector<engine::StoreEntry> imported = {
        {std::string(game::keys::kHasSeenMessage), std::int32_t{1}},
        {std::string(game::keys::kRemoveCreateUsername), std::int32_t{1}},
        {std::string(game::keys::kTotalWeat), 1234.5f},
        {std::string(game::keys::kUsername), std::string("New Kaido")},
    };
    const fs::path file = home.path() / "other.json";
    write_file(file, save::save_to_json(imported));
    // A new world may be built where the old one was: what tells them apart is what the old one held.
    session->world().create("OnlyInTheOldWorld");

    // First the question, with the figures of both saves; Cancel changes nothing.
    session->store().set_float(game::keys::kTotalPower, 650);
    // 7300 seconds are 2 hours and 100 seconds, which the question gives as 2 hours. Both figures
    // are set before the snapshot below, so that Cancel can be held against it.
    session->store().set_int(game::keys::kSecondsPlayed, 7300);
    const std::string before = save::save_to_json(session->store().entries());
    // A good file replaces nothing yet: the same world comes back and only the question opens.
    EXPECT_EQ(&host->import_file(file), &session->world());
    ASSERT_TRUE(question_open());
    EXPECT_EQ(text("Canvas/ImportQuestion/Text"), "Replace this game (power 650, 2 hours played) with the save in this file?");
    click("Canvas/ImportQuestion/CancelButton");
    EXPECT_FALSE(question_open());
    EXPECT_EQ(host->take_pending(), nullptr);
    EXPECT_EQ(status(), "Nothing was changed.");
    EXPECT_EQ(save::save_to_json(session->store().entries()), before);
    // Asked again, Replace replaces between two frames.
    host->import_file(file);
    ASSERT_TRUE(question_open());
    click("Canvas/ImportQuestion/ReplaceButton");
    EXPECT_FALSE(question_open());
    engine::World* replaced = host->take_pending();
    ASSERT_NE(replaced, nullptr);
    engine::World& after = *replaced;
    // The new world is handed over once; a second call finds nothing pending.
    EXPECT_EQ(host->take_pending(), nullptr);
    EXPECT_EQ(after.find("OnlyInTheOldWorld"), nullptr);
    EXPECT_EQ(&after, &session->world());
    EXPECT_EQ(after.scene_name(), "Game");
    EXPECT_EQ(session->store().get_string(game::keys::kUsername), "New Kaido");
    EXPECT_EQ(session->store().get_float(game::keys::kTotalWeat), 1234.5f);
    EXPECT_NE(status().find("Imported the save from other.json."), std::string::npos) << status();
    EXPECT_TRUE(panel_open());

    // The old save is kept beside the new one.
    int kept = 0;
    for (const auto& e : fs::directory_iterator(data)) {
        // Tests whether the name starts with the prefix. A log kept beside the old save would
        // start with it too, so a count of 1 also shows that the copy stands alone.
        kept += e.path().filename().string().rfind("save.db.before-import-", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(kept, 1);
    // The new world's panel goes through the same host.
    EXPECT_EQ(after.instance<game::SaveHost>(), host.get());
}

// The game's import drops control characters from the name alone: another text keeps its bytes.
TEST_F(DesktopGame, AnImportedNameLosesItsControlCharacters) {
    // The length is given because the text holds a zero byte, where a plain literal would end. The
    // literal is split after \x1b because the d would otherwise be read as another hex digit.
    // Without its three control characters, the eight bytes leave "Kaido".
    const std::string odd("Ka\0i\x1b" "do\x7f", 8);
    const std::vector<engine::StoreEntry> imported = {
        {std::string(game::keys::kRemoveCreateUsername), std::int32_t{1}},
        {std::string(game::keys::kUsername), odd},
        {"Other", odd},
    };
    const fs::path file = home.path() / "odd.json";
    write_file(file, save::save_to_json(imported));
    host->import_file(file);
    ASSERT_TRUE(question_open());
    click("Canvas/ImportQuestion/ReplaceButton");
    ASSERT_NE(host->take_pending(), nullptr);
    EXPECT_EQ(session->store().get_string(game::keys::kUsername), "Kaido");
    EXPECT_EQ(session->store().get_string("Other"), odd);
}

}  // namespace
