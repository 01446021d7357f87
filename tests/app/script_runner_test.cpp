/*
 * Plays whole scripts against a small test scene and judges them by exit code, printed output and
 * the save left on disk. A script is parsed completely first, then run line by line until it ends
 * or an expectation fails. Tests that look at the save afterwards, or fill it beforehand, pass in
 * a temporary directory that outlives the run; several runs on one directory share its save.
 * Expected line numbers count from the first line of the script text, so adding a line to a script
 * shifts them.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <sstream>

#include "app/script/script_file.h"
#include "platform/desktop/save_paths.h"
#include "platform/desktop/sqlite_store.h"
#include "tiny_scene.h"

using app::TempDir;
using app::script::run_script_text;
using app_testing::tiny_options;

namespace {

// The code is 0 when the script played to its end, 1 when a line failed while running, and 2 when
// the text had syntax errors.
struct Played {
    int code;
    std::string out;
    std::string err;
};

// The name t.scn is only a label for messages, which begin with it and the line number; the script
// itself comes from the string.
Played play(const std::string& text, const std::filesystem::path& dir = {}) {
    std::ostringstream out, err;
    const int code = run_script_text(text, "t.scn", tiny_options(dir), out, err);
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(ScriptRunner, PlaysTheControlsWhereTheyAreOnTheScreen) {
    // The raw string hands \" to the script unchanged, so it is the script parser that turns it
    // into a quote. Each control is checked by its effect, through the label, the save or the log,
    // and not just by the tap being accepted.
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
    // With the cover shown, a tap aimed at Field lands on the cover, so Taps is never written.
    // After kill and start Field can be reached again, and the drag logs its own entry while Taps
    // stays absent, so a drag is not counted as a tap.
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
    // The save is opened again after the run to prove the stop: had the second tap been played,
    // Clicks would be 2.
    engine::Log log;
    EXPECT_EQ(platform::SqliteStore::open(dir.path(), log)->get_int("Clicks"), 1);  // line 5 never ran
}

TEST(ScriptRunner, FailureMessagesNameWhatIsThereInstead) {
    struct Case {
        const char* line;
        const char* found;
    };
    // Where a text holds both expected and found, it also pins their order and line break. The
    // expected value is shown in the kind the key holds: 1.5 against an integer key is reported as
    // no 32-bit integer, and 0.5 against a float key is printed with its bits.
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
    // Start itself runs one frame and frames 1 a second, so GameTime is 2 * 0.25 = 0.5. A quarter
    // is exact in binary, which lets the decimal, hex and exponent forms all match bit for bit.
    // QuitSeen is read after quit, since expect-key needs no running game.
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

// Every expectation, in each of its forms, passing where it holds and failing where it does not.
TEST(ScriptRunner, EveryExpectationPassesWhereItHoldsAndFailsWhereItDoesNot) {
    struct Case {
        const char* line;
        bool passes;
        const char* found;  // for a failure: part of what it reports
    };
    // The values assume two button taps and the keys stored by run below. Floats compare by bits:
    // 0.50000006 is the next float above 0.5, and -0 differs from 0. A bare NaN matches any NaN, a
    // hex value only its own bits. A tolerance compares by distance instead: 0 and -0 are 0 apart
    // and pass with ~0, 0.52 is 0.02 from 0.5 and fails with ~0.01, and a stored NaN fails even
    // with ~1e30.
    const Case cases[] = {
        // expect-text: a label, a text field, no such object, nothing to read.
        {"expect-text Canvas/Counter \"2\"", true, ""},
        {"expect-text Canvas/Counter \"1\"", false, "found:    \"2\""},
        {"expect-text Canvas/Name \"\"", true, ""},
        {"expect-text Canvas/Name \" \"", false, "found:    \"\""},
        {"expect-text Canvas/Nope \"2\"", false, "no object at Canvas/Nope"},
        {"expect-text Canvas/Panel \"2\"", false, "has no label or text field"},
        // expect-shown: shown, hidden, no such object, each asked yes and no.
        {"expect-shown Canvas/Counter yes", true, ""},
        {"expect-shown Canvas/Counter no", false, "found:    yes"},
        {"expect-shown Canvas/Cover no", true, ""},
        {"expect-shown Canvas/Cover yes", false, "found:    no (hidden)"},
        {"expect-shown Canvas/Nope yes", false, "no object at Canvas/Nope"},
        {"expect-shown Canvas/Nope no", false, "no object at Canvas/Nope"},
        // expect-enabled: a button, a hidden button, a slider, a text field, a collider, none.
        {"expect-enabled Canvas/Panel/Button yes", true, ""},
        {"expect-enabled Canvas/Panel/Button no", false, "found:    yes"},
        {"expect-enabled Canvas/Cover no", true, ""},
        {"expect-enabled Canvas/Cover yes", false, "found:    no"},
        {"expect-enabled Canvas/Volume yes", true, ""},
        {"expect-enabled Canvas/Volume no", false, "found:    yes"},
        {"expect-enabled Canvas/Name yes", true, ""},
        {"expect-enabled Canvas/Name no", false, "found:    yes"},
        {"expect-enabled Field yes", true, ""},
        {"expect-enabled Field no", false, "found:    yes"},
        {"expect-enabled Canvas/Counter no", false, "has no button, slider, text field or collider"},
        {"expect-enabled Canvas/Nope no", false, "no object at Canvas/Nope"},
        // expect-key on an integer.
        {"expect-key Clicks 2", true, ""},
        {"expect-key Clicks 3", false, "found:    integer 2"},
        {"expect-key Clicks \"2\"", false, "expected: text \"2\"\n  found:    integer 2"},
        {"expect-key Clicks 2.0", false, "(not a 32-bit integer)"},
        {"expect-key Clicks absent", false, "found:    integer 2"},
        // on a text: quoted or bare, byte for byte.
        {"expect-key Word \"Kaido\"", true, ""},
        {"expect-key Word Kaido", true, ""},
        {"expect-key Word \"kaido\"", false, "found:    text \"Kaido\""},
        {"expect-key Word absent", false, "found:    text \"Kaido\""},
        // on a float: bit for bit, so the zeros and the NaN payloads differ.
        {"expect-key Half 0.5", true, ""},
        {"expect-key Half 0.50000006", false, "expected: float 0.50000006 (0x3f000001)"},
        {"expect-key Half \"0.5\"", false, "expected: text \"0.5\""},
        {"expect-key Half half", false, "half (not a float)"},
        {"expect-key Zero 0", true, ""},
        {"expect-key Zero -0", false, "expected: float -0 (0x80000000)\n  found:    float 0 (0x00000000)"},
        {"expect-key NegZero -0", true, ""},
        {"expect-key NegZero 0x80000000", true, ""},
        {"expect-key NegZero 0", false, "found:    float -0 (0x80000000)"},
        {"expect-key Nan NaN", true, ""},
        {"expect-key Nan 0x7fc00001", true, ""},
        {"expect-key Nan 0x7fc00000", false, "expected: float NaN (0x7fc00000)\n  found:    float NaN (0x7fc00001)"},
        {"expect-key Half NaN", false, "expected: float NaN (any NaN)"},
        {"expect-key Nan 0", false, "found:    float NaN"},
        // with a tolerance: floats only, and never a NaN.
        {"expect-key Half 0.51 ~0.01", true, ""},
        {"expect-key Half 0.49 ~0.02", true, ""},
        {"expect-key Half 0.52 ~0.01", false, "expected: float within 0.01 of 0.52\n  found:    float 0.5"},
        {"expect-key Zero -0 ~0", true, ""},
        {"expect-key Nan 0 ~1e30", false, "found:    float NaN"},
        {"expect-key Clicks 2 ~1", false, "found:    integer 2"},
        {"expect-key Nope 0 ~1", false, "found:    absent"},
        // absent.
        {"expect-key Nope absent", true, ""},
        {"expect-key Nope 0", false, "found:    absent"},
        {"expect-key Nope \"\"", false, "found:    absent"},
        // expect-log and its count.
        {"expect-log \"Button clicked\"", true, ""},
        {"expect-log \"Button\"", false, "entries containing it:"},
        {"expect-log-count \"Button clicked\" 2", true, ""},
        {"expect-log-count \"Button clicked\" 1", false, "expected: 1 entry \"Button clicked\"\n  found:    2 entries"},
        {"expect-log-count \"Button clicked\" 3", false, "found:    2 entries"},
        {"expect-log-count \"Cover tapped\" 0", true, ""},
        {"expect-log-count \"Cover tapped\" 1", false, "found:    0 entries"},
        // expect-played: yes (said or left out), no, and a count.
        {"expect-played Canvas/Counter \"Pulse\"", true, ""},
        {"expect-played Canvas/Counter \"Pulse\" yes", true, ""},
        {"expect-played Canvas/Counter \"Pulse\" no", false, "(2 times)"},
        {"expect-played Canvas/Counter \"Pulse\" 2", true, ""},
        {"expect-played Canvas/Counter \"Pulse\" 1", false, "expected: \"Pulse\" started 1 time on Canvas/Counter"},
        {"expect-played Canvas/Counter \"Pulse\" 3", false, "(2 times)"},
        {"expect-played Canvas/Counter \"Pulse\" 0", false, "(2 times)"},
        {"expect-played Canvas/Counter \"Flash\" no", true, ""},
        {"expect-played Canvas/Counter \"Flash\" 0", true, ""},
        {"expect-played Canvas/Counter \"Flash\" yes", false, "not started in this run"},
        {"expect-played Canvas/Counter \"Flash\" 1", false, "not started in this run"},
        {"expect-played Canvas/Nope \"Pulse\" no", false, "no object at Canvas/Nope"},
        {"expect-played Canvas/Nope \"Pulse\" 0", false, "no object at Canvas/Nope"},
    };
    // Each call gets a fresh directory, so no case sees the clicks or starts of another. The inner
    // block ends the store's scope before play opens the same save.
    const auto run = [](const std::string& lines) {
        TempDir dir;
        {
            engine::Log log;
            auto store = platform::SqliteStore::open(dir.path(), log);
            store->set_float("Half", 0.5f);
            store->set_float("Zero", 0.0f);
            store->set_float("NegZero", -0.0f);
            // Built from bits so that the payload is known: it differs from 0x7fc00000 in the last
            // bit, which the cases need to tell two NaNs apart.
            store->set_float("Nan", std::bit_cast<float>(0x7fc00001u));
            store->set_string("Word", "Kaido");
            store->save();
        }
        return play("start\ntap Canvas/Panel/Button\ntap Canvas/Panel/Button\n" + lines, dir.path());
    };
    // The passing lines all in one script (the first to fail would stop it and be named), each
    // failing one in a script of its own.
    std::string passing;
    for (const Case& c : cases) {
        if (c.passes) passing += std::string(c.line) + "\n";
    }
    const Played all = run(passing);
    EXPECT_EQ(all.code, 0) << all.err;
    for (const Case& c : cases) {
        if (c.passes) continue;
        SCOPED_TRACE(c.line);
        const Played r = run(std::string(c.line) + "\n");
        EXPECT_EQ(r.code, 1) << r.err;
        // The line break after the command makes sure the message quotes the whole line and not
        // just its beginning.
        EXPECT_NE(r.err.find(std::string("t.scn:4: ") + c.line + "\n"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.found), std::string::npos) << r.err;
    }
}

TEST(ScriptRunner, QuitRunsTheHooksAndKeepsABackupKillDoesNeither) {
    TempDir dir;
    const platform::SavePaths paths(dir.path());
    // Both expectations follow the kill and read the save with no game running. Clicks is 1
    // although nothing quit properly, so the tap had reached the save, while QuitSeen shows that
    // the quit hook did not run.
    const Played killed = play("start\ntap Canvas/Panel/Button\nkill\nexpect-key QuitSeen absent\nexpect-key Clicks 1\n",
                            dir.path());
    EXPECT_EQ(killed.code, 0) << killed.err;
    EXPECT_FALSE(std::filesystem::exists(paths.backup_file()));
    // A later start reopens the same save; the end of a script quits a game still running.
    const Played again = play("expect-key Starts 1\nstart\nexpect-key Starts 2\nexpect-key Clicks 1\n", dir.path());
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_TRUE(std::filesystem::exists(paths.backup_file()));
    // The second script has no quit line, so this QuitSeen can only come from the quit at its end.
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
    // A tick is 100 ns, so the 3609.5333 s come to 36095333333 ticks. Rounding each frame to
    // 166667 ticks and adding them up would be about 200 ticks ahead after 602 frames; that is the
    // drift this rules out.
    const engine::Ticks want = start + static_cast<engine::Ticks>(std::llround(seconds * 1e7));
    EXPECT_NEAR(static_cast<double>(std::stoll(store->get_string("Utc"))), static_cast<double>(want), 1.0);
    // Game time holds the 602 frames alone, about 10.03 s, without the 3599.5 s that advance-clock
    // added.
    EXPECT_FLOAT_EQ(store->get_float("GameTime"), 602.0f / 60);
}

TEST(ScriptRunner, ExpectLogLooksAtTheCurrentRunOnly) {
    const Played r = play("start\ntap Field\nquit\nexpect-log \"Field tapped\"\nstart\nexpect-log \"Field tapped\"\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("t.scn:6: expect-log"), std::string::npos) << r.err;
}

TEST(ScriptRunner, ExpectPlayedLooksAtWhatTheCurrentRunStartedOnThatObject) {
    // One tap starts two things on two objects, Pulse on the counter and click on the button, so
    // the check for click on the counter shows that names are not mixed between objects. The
    // second start must forget both.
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
    // A failure lists what did start on the object, or names the object on which the wanted name
    // was started.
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
    // The tree gives full paths and indents children by two spaces, so this text fixes nesting as
    // well as order.
    EXPECT_NE(r.out.find("scene \"Second\"\nCanvas  shown\n  Canvas/Title  shown  label \"Second\"\n"), std::string::npos)
        << r.out;
    // Starts is still 1: moving to the second scene is not another start of the game.
    EXPECT_NE(r.out.find("\"key\": \"Starts\",\n      \"kind\": \"integer\",\n      \"value\": 1\n"), std::string::npos) << r.out;
}

TEST(ScriptRunner, SyntaxErrorsAreAllReportedAndNothingRuns) {
    TempDir dir;
    const Played r = play("start\nfly away\nframes -1\nexpect-text Canvas/Counter 0\n", dir.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("t.scn:2: error: unknown command: fly"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("t.scn:3: error:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("t.scn:4: error:"), std::string::npos) << r.err;
    // No save file means that not even the valid start was played before the errors were found.
    EXPECT_FALSE(std::filesystem::exists(platform::SavePaths(dir.path()).save_file()));
}
