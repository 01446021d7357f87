/*
 * Runs the built program as a child process and judges it from outside, by its exit code and by
 * stdout and stderr read as one text. The tests work in temporary folders, where they write small
 * scripts and save files and pass the paths as arguments. One test covers the exit codes, one the
 * message for a missing display, and one runs a scripted game and then reads the clock back out of
 * its save with a second command.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/frontend_bridge.h"
#include "app/temp_dir.h"
#include "app/run_empire.h"

using app_testing::Result;
using app_testing::run;
using app_testing::run_in;

TEST(CommandLine, ExitCodesTellSuccessFailureAndUsageApart) {
    app::TempDir dir("empire-cli");
    // The path goes unquoted into a shell command, so it must hold no space or other character the
    // shell would act on.
    const std::string d = dir.path().string();
    const auto write = [&](const char* name, const char* text) {
        // The stream is a temporary: it closes at the end of this statement, so the text is on
        // disk before a command reads it.
        std::ofstream(dir.path() / name) << text;
        return (dir.path() / name).string();
    };
    const std::string ok = write("ok.scn", "expect-key Username absent\nadvance-clock 5\n");
    const std::string failing = write("fail.scn", "expect-key Username \"someone\"\n");
    const std::string bad = write("bad.scn", "frames 1\n");
    const std::string bad_json = write("bad.json", "{\"format\": \"empire-save\"}");
    struct Case {
        std::string args;
        int code;
        std::string says;
    };
    // Code 1 means the command was understood but did not succeed: an expectation failed, or there
    // was no save to read. Code 2 means the arguments or the script itself could not be used, so a
    // script that fails a check gives 1 and one that asks for frames before any start gives 2.
    const Case cases[] = {
        {"--help", 0, "export-save"},
        {"--version", 0, "empire 0."},
        {"script --help", 0, "--utc-offset"},
        {"--no-such-option", 2,
         "empire: The following argument was not expected: --no-such-option\nRun empire --help"},
        {"script", 2, "empire: FILE is required"},
        {"script " + ok, 0, ""},
        {"script " + failing, 1, "fail.scn:1: expect-key Username \"someone\"\n  expected: text \"someone\"\n  found:    absent"},
        {"script " + bad, 2, "bad.scn:1: error: frames needs the game running"},
        {"script " + d + "/missing.scn", 2, "empire: Cannot read the script " + d + "/missing.scn: No such file"},
        {"screenshot " + d + "/s.png --script " + d + "/missing.scn", 2, "empire: Cannot read the script"},
        {"script --clock yesterday " + ok, 2, "empire: --clock wants"},
        {"script --utc-offset 20 " + ok, 2, "--utc-offset wants"},
        {"screenshot out.png --size 12", 2, "--size wants"},
        {"dump --data-dir " + d + "/none", 1, "empire: There is no save in"},
        {"export-save " + d + "/x.json --data-dir " + d + "/none", 1, "empire: There is no save in"},
        {"import-save " + bad_json + " --data-dir " + d + "/none", 1,
         "empire: Cannot import " + bad_json + ": the file: \"version\" is missing"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
    // Looking at a folder without a save creates nothing in it.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "none"));
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoInItsOwnWordsOnly) {
    if (!app::frontend_built()) GTEST_SKIP() << "built without the window";
    app::TempDir dir("empire-cli");
    // No display and no Wayland session: the libraries SDL tries would print their own lines.
    const Result r = run_in("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER",
                            "--data-dir " + (dir.path() / "none").string());
    EXPECT_EQ(r.code, 1);
    // The whole output is compared, not searched, so a single extra line from a library fails the
    // test.
    EXPECT_EQ(r.output,
              "empire: Cannot open the game window: no display was found (neither DISPLAY nor WAYLAND_DISPLAY "
              "leads to one)\nTo see the game without a display, run: empire screenshot OUT.png\n");
}

// The offset must not leak into the stored time: 5.5 hours would add 198000000000 ticks and change
// the leading digits. The prefix looked for leaves the last seven digits open, which is 10000000
// ticks, so the value may lie up to one second after the start.
TEST(CommandLine, ClockOptionsSetTheScriptsClocks) {
    app::TempDir dir("empire-cli");
    const std::string d = dir.path().string();
    std::ofstream(dir.path() / "c.scn") << "start\ntap Canvas/NamePanel/SkipButton\nframes 1\nquit\n";
    // The countdowns store the UTC clock with their end times at quit.
    const Result r = run("script --data-dir " + d + "/save --clock 2026-03-01T08:30:00Z --utc-offset 5.5 " + d + "/c.scn");
    ASSERT_EQ(r.code, 0) << r.output;
    const Result dump = run("dump --data-dir " + d + "/save");
    ASSERT_EQ(dump.code, 0) << dump.output;
    // 2026-03-01T08:30:00Z is 639079506000000000 ticks; a few frames have passed since.
    EXPECT_NE(dump.output.find("\"key\": \"LastSystemTimeWeat\",\n      \"kind\": \"text\",\n      \"value\": \"63907950600"),
              std::string::npos)
        << dump.output;
}
