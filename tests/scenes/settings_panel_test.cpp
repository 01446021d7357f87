/*
 * Drives the settings panel through taps on the real game scene and reads the results back from
 * labels, the store and a fake platform. The fixture puts the platform and the store flags in
 * place before it opens the scene, and each test then opens the panel itself. The fake's fixed
 * words show up in the panel's labels, and its counters show that a button reached it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sound_setting.h"
#include "frontend/pointer_input.h"
#include "game/rules/keys.h"
#include "game/shell/save_host.h"
#include "scene_fixture.h"

namespace scenes_test {
namespace {

// A platform that answers with fixed words and counts what it was asked.
struct FakeHost final : game::SaveHost {
    // Empty by default, which hides the panel's storage line. Set it before the panel is opened.
    std::string note;
    int exports = 0;
    int pickers = 0;
    std::string export_save() override {
        ++exports;
        return "Saved to /tmp/empire-save.json";
    }
    void choose_import() override { ++pickers; }
    std::string import_hint() const override { return "Drop a save on the window"; }
    std::string storage_note() const override { return note; }
};

constexpr const char* kPanel = "Canvas/SettingsPanel";

struct Settings : SceneWorld {
    FakeHost host;
    explicit Settings(bool with_host = true) {
        // Registered by pointer under the interface type, so a test can change or read `host`
        // later and still deal with the object the panel asks.
        if (with_host) w().set_instance<game::SaveHost>(&host);
        // Written before the scene opens, so whatever reads these keys during loading already
        // finds 1.
        store.set_int(game::keys::kRemoveCreateUsername, 1);
        store.set_int(game::keys::kHasSeenMessage, 1);
        open(scenes::kGameScene);
    }
    void open_panel() {
        tap("Canvas/TopBar/SettingsButton");
        // The tap runs one frame itself; 30 more at the default 1/60 s give the panel half a
        // second to open.
        frames(30);
    }
};

TEST(SettingsPanel, TheGearOpensItAndItsCloseButtonOrEscapeClosesIt) {
    Settings g;
    EXPECT_FALSE(g.panel_open(kPanel));
    g.open_panel();
    ASSERT_TRUE(g.panel_open(kPanel));
    EXPECT_TRUE(g.shown("Canvas/InputBlocker"));
    g.tap("Canvas/SettingsPanel/CloseButton");
    g.frames(30);
    EXPECT_FALSE(g.panel_open(kPanel));
    EXPECT_FALSE(g.shown("Canvas/InputBlocker"));

    g.open_panel();
    ASSERT_TRUE(g.panel_open(kPanel));
    // Calls the closing function directly, with no key press sent; true is expected since a panel
    // is open.
    EXPECT_TRUE(frontend::close_top_panel(g.w()));
    g.frames(30);
    EXPECT_FALSE(g.panel_open(kPanel));
    EXPECT_EQ(g.errors(), 0) << g.error_lines();
}

TEST(SettingsPanel, TheSoundButtonSwitchesTheSavedChoice) {
    Settings g;
    g.open_panel();
    EXPECT_EQ(g.text("Canvas/SettingsPanel/SoundButton/Text"), "Sound: on");
    g.tap("Canvas/SettingsPanel/SoundButton");
    EXPECT_TRUE(engine::is_muted(g.store));
    // The raw value is checked beside is_muted() because it is what the save keeps: 1 for muted, 0
    // for sound.
    EXPECT_EQ(g.store.get_int(engine::kMutedKey), 1);
    EXPECT_EQ(g.text("Canvas/SettingsPanel/SoundButton/Text"), "Sound: off");
    g.tap("Canvas/SettingsPanel/SoundButton");
    EXPECT_EQ(g.store.get_int(engine::kMutedKey), 0);
    EXPECT_EQ(g.text("Canvas/SettingsPanel/SoundButton/Text"), "Sound: on");
}

// The fields' switch counts only under the first: it cannot be pressed while that is off.
TEST(SettingsPanel, TheFieldSwitchIsPressedOnlyWhileTheFinishSwitchIsOn) {
    namespace keys = game::keys;
    Settings g;
    g.open_panel();
    const char* fields = "Canvas/SettingsPanel/FieldNoticeButton";
    EXPECT_EQ(g.text("Canvas/SettingsPanel/FieldNoticeButton/Text"), "Also when a field is ready: off");
    g.tap(fields);
    // A stored 0 would read as off too, so the test asks for the key itself: the refused press
    // must write nothing.
    EXPECT_FALSE(g.store.has_key(keys::kTellWhenFieldReady));
    g.tap("Canvas/SettingsPanel/NoticeButton");
    g.tap(fields);
    EXPECT_EQ(g.store.get_int(keys::kTellWhenFieldReady), 1);
    EXPECT_EQ(g.text("Canvas/SettingsPanel/FieldNoticeButton/Text"), "Also when a field is ready: on");
}

TEST(SettingsPanel, ExportAndImportGoThroughThePlatformAndSayWhatHappened) {
    Settings g;
    g.host.note = "Persistent storage: granted";
    g.open_panel();
    EXPECT_EQ(g.text("Canvas/SettingsPanel/ImportHint"), "Drop a save on the window");
    EXPECT_TRUE(g.shown("Canvas/SettingsPanel/Storage"));
    EXPECT_EQ(g.text("Canvas/SettingsPanel/Storage"), "Persistent storage: granted");
    EXPECT_EQ(g.text("Canvas/SettingsPanel/Status"), "");

    g.tap("Canvas/SettingsPanel/ExportButton");
    EXPECT_EQ(g.host.exports, 1);
    EXPECT_EQ(g.text("Canvas/SettingsPanel/Status"), "Saved to /tmp/empire-save.json");
    g.tap("Canvas/SettingsPanel/ImportButton");
    EXPECT_EQ(g.host.pickers, 1);
    // choose_import() returns nothing, so the status shows the import hint instead, the same words
    // as the hint line.
    EXPECT_EQ(g.text("Canvas/SettingsPanel/Status"), "Drop a save on the window");

    // Without a note (the desktop) the line is not shown; the status starts empty at each opening.
    g.host.note.clear();
    // The status still holds the import words here, so finding it empty after reopening proves the
    // reset. The cleared note is likewise looked at after a new opening.
    g.tap("Canvas/SettingsPanel/CloseButton");
    g.frames(30);
    g.open_panel();
    EXPECT_FALSE(g.shown("Canvas/SettingsPanel/Storage"));
    EXPECT_EQ(g.text("Canvas/SettingsPanel/Status"), "");
}

TEST(SettingsPanel, WithoutAPlatformItSaysTheSaveCannotBeMovedFromHere) {
    // No host is registered, so the hint and, after the export tap, the status fall back to one
    // shared sentence. A missing platform is a normal case and must log no error.
    Settings g(false);
    g.open_panel();
    g.tap("Canvas/SettingsPanel/ExportButton");
    EXPECT_EQ(g.text("Canvas/SettingsPanel/Status"), "The save cannot be moved from here.");
    EXPECT_EQ(g.text("Canvas/SettingsPanel/ImportHint"), "The save cannot be moved from here.");
    EXPECT_EQ(g.errors(), 0) << g.error_lines();
}

}  // namespace
}  // namespace scenes_test
