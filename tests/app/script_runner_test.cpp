#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/script/script_file.h"
#include "platform/save_paths.h"
#include "platform/sqlite_store.h"
#include "tiny_scene.h"

using app::TempDir;
using app::script::run_script_text;
using app_testing::tiny_options;

namespace {

struct Played {
    int code;
    std::string out;
    std::string err;
};

Played play(const std::string& text, const std::filesystem::path& dir = {}) {
    std::ostringstream out, err;
    const int code = run_script_text(text, "t.scn", tiny_options(dir), out, err);
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(ScriptRunner, PlaysTheControlsWhereTheyAreOnTheScreen) {
    const Played r = play(R"(start
tap Canvas/Panel/Button
tap Canvas/Panel/Button
expect-text Canvas/Counter "2"
expect-key Clicks 2
expect-log "Button clicked"
type Canvas/Name "Kaido \"the\" 1st"
expect-text Canvas/Name "Kaido \"the\" 1st"
expect-key Name "Kaido \"the\" 1st"
slide Canvas/Volume 7
expect-key Volume 7
tap Field
expect-key Taps 1
expect-log "Field tapped"
expect-enabled Canvas/Panel/Button yes
expect-shown Canvas/Cover no
)");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(ScriptRunner, TapOnACoveredObjectHitsWhatCoversItAndADragIsNoTap) {
    const Played r = play(R"(start
tap Canvas/Panel/ShowCover
expect-shown Canvas/Cover yes
tap Field
expect-key Taps absent
expect-log "Cover tapped"
kill
start
drag Field 30 0
expect-key Taps absent
expect-log "Field dragged"
)");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(ScriptRunner, FailedExpectationReportsLineCommandExpectedAndFoundAndStops) {
    TempDir dir;
    const Played r = play(R"(start
tap Canvas/Panel/Button
# the counter shows 1 now
expect-text Canvas/Counter "2"
tap Canvas/Panel/Button
)",
                       dir.path());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("t.scn:4: expect-text Canvas/Counter \"2\"\n  expected: \"2\"\n  found:    \"1\"\n"),
              std::string::npos)
        << r.err;
    engine::Log log;
    EXPECT_EQ(platform::SqliteStore::open(dir.path(), log)->get_int("Clicks"), 1);  // line 5 never ran
}

TEST(ScriptRunner, FailureMessagesNameWhatIsThereInstead) {
    struct Case {
        const char* line;
        const char* found;
    };
    const Case cases[] = {
        {"expect-text Canvas/Nope \"x\"", "no object at Canvas/Nope: Canvas holds Counter, Panel, Name, Volume, Cover"},
        {"tap Canvas/Panel/Nope", "no object at Canvas/Panel/Nope: Canvas/Panel holds Button, ShowCover, Next"},
        {"expect-key Clicks 1", "found:    absent"},
        {"expect-key Starts 2", "expected: integer 2\n  found:    integer 1"},
        {"expect-key Starts \"1\"", "expected: text \"1\"\n  found:    integer 1"},
        {"expect-key Starts 1.5", "1.5 (not a 32-bit integer)"},
        {"expect-key GameTime 0.5", "expected: float 0.5 (0x3f000000)"},
        {"expect-shown Canvas/Cover yes", "found:    no (hidden)"},
        {"expect-enabled Canvas/Counter yes", "has no button, slider, text field or collider"},
        {"expect-log \"Button\"", "no such entry among the"},
        {"slide Canvas/Counter 3", "Canvas/Counter has no slider"},
    };
    for (const Case& c : cases) {
        const Played r = play(std::string("start\n") + c.line + "\n");
        EXPECT_EQ(r.code, 1) << c.line;
        EXPECT_NE(r.err.find(std::string("t.scn:2: ") + c.line), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.found), std::string::npos) << c.line << "\n" << r.err;
    }
}

TEST(ScriptRunner, ExpectKeyComparesByTheKindTheKeyHolds) {
    const Played r = play(R"(frame-length 0.25
start
frames 1
expect-key GameTime 0.5
expect-key GameTime 0x3f000000
expect-key GameTime 5e-1
expect-key Starts 1
expect-key Starts +1
expect-key PausedAt absent
pause
expect-key Name absent
quit
expect-key QuitSeen 1
)");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(ScriptRunner, QuitRunsTheHooksAndKeepsABackupKillDoesNeither) {
    TempDir dir;
    const platform::SavePaths paths(dir.path());
    const Played killed = play("start\ntap Canvas/Panel/Button\nkill\nexpect-key QuitSeen absent\nexpect-key Clicks 1\n",
                            dir.path());
    EXPECT_EQ(killed.code, 0) << killed.err;
    EXPECT_FALSE(std::filesystem::exists(paths.backup_file()));
    // A later start reopens the same save; the end of a script quits a game still running.
    const Played again = play("expect-key Starts 1\nstart\nexpect-key Starts 2\nexpect-key Clicks 1\n", dir.path());
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_TRUE(std::filesystem::exists(paths.backup_file()));
    engine::Log log;
    EXPECT_EQ(platform::SqliteStore::open(dir.path(), log)->get_int("QuitSeen"), 1);
}

TEST(ScriptRunner, ClocksFollowFramesWithoutDriftAndAdvanceClockMovesOnlyThem) {
    TempDir dir;
    const engine::Ticks start = engine::ManualClock().utc_now();
    const Played r = play("start\nwait 10\nadvance-clock 3600\nadvance-clock -0.5\nframes 1\n", dir.path());
    ASSERT_EQ(r.code, 0) << r.err;
    engine::Log log;
    auto store = platform::SqliteStore::open(dir.path(), log);
    // start settles with one frame, wait 10 runs 600 frames of 1/60 s, then one more frame.
    const double seconds = 602.0 / 60 + 3600 - 0.5;
    const engine::Ticks want = start + static_cast<engine::Ticks>(std::llround(seconds * 1e7));
    EXPECT_NEAR(static_cast<double>(std::stoll(store->get_string("Utc"))), static_cast<double>(want), 1.0);
    EXPECT_FLOAT_EQ(store->get_float("GameTime"), 602.0f / 60);
}

TEST(ScriptRunner, ExpectLogLooksAtTheCurrentRunOnly) {
    const Played r = play("start\ntap Field\nquit\nexpect-log \"Field tapped\"\nstart\nexpect-log \"Field tapped\"\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("t.scn:6: expect-log"), std::string::npos) << r.err;
}

TEST(ScriptRunner, ExpectPlayedLooksAtWhatTheCurrentRunStartedOnThatObject) {
    const Played r = play(R"(start
expect-played Canvas/Counter "Pulse" no
drag Field 30 0
expect-played Canvas/Panel/Button "click" no
tap Canvas/Panel/Button
expect-played Canvas/Counter "Pulse"
expect-played Canvas/Panel/Button "click" yes
expect-played Canvas/Counter "click" no
quit
start
expect-played Canvas/Counter "Pulse" no
)");
    EXPECT_EQ(r.code, 0) << r.err;

    struct Case {
        const char* line;
        const char* found;
    };
    const Case cases[] = {
        {"expect-played Canvas/Counter \"Pulse\" no", "found:    animation \"Pulse\" at game time"},
        {"expect-played Canvas/Counter \"Flash\"",
         "expected: \"Flash\" started on Canvas/Counter\n  found:    not started in this run; on Canvas/Counter: "
         "animation \"Pulse\""},
        {"expect-played Canvas/Name \"click\"", "\"click\" was started on Canvas/Panel/Button"},
        {"expect-played Canvas/Nope \"Pulse\" no", "no object at Canvas/Nope"},
    };
    for (const Case& c : cases) {
        const Played f = play(std::string("start\ntap Canvas/Panel/Button\n") + c.line + "\n");
        EXPECT_EQ(f.code, 1) << c.line;
        EXPECT_NE(f.err.find(std::string("t.scn:3: ") + c.line), std::string::npos) << f.err;
        EXPECT_NE(f.err.find(c.found), std::string::npos) << c.line << "\n" << f.err;
    }
}

TEST(ScriptRunner, StartSettlesAScenePickedAtOnceAndDumpAndTreePrint) {
    const Played r = play(R"(start
tap Canvas/Panel/Next
frames 1
expect-text Canvas/Title "Second"
tree
dump
)");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("scene \"Second\"\nCanvas  shown\n  Canvas/Title  shown  label \"Second\"\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"key\": \"Starts\",\n      \"kind\": \"integer\",\n      \"value\": 1\n"), std::string::npos) << r.out;
}

TEST(ScriptRunner, SyntaxErrorsAreAllReportedAndNothingRuns) {
    TempDir dir;
    const Played r = play("start\nfly away\nframes -1\nexpect-text Canvas/Counter 0\n", dir.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("t.scn:2: error: unknown command: fly"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("t.scn:3: error:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("t.scn:4: error:"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(platform::SavePaths(dir.path()).save_file()));
}
