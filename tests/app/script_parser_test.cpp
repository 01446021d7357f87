/*
 * Checks how script text becomes commands: which fields each command fills, which lines are
 * skipped, and which message and line number a bad line gets. Single commands go through a helper
 * that puts a start in front and hands back the second command; the other tests call parse() and
 * look at the whole result. Errors and commands come back side by side, so errors has to be
 * checked before the commands are relied on. The parser also tracks from line to line whether the
 * game would be running.
 */
#include <gtest/gtest.h>

#include "app/script/parser.h"

using namespace app::script;

namespace {

// The leading start is needed because commands such as frames are rejected while no game runs. It
// takes index 0, so the command under test is at index 1; with any other count a default Command
// is returned and nothing is read out of range.
Command only(const std::string& text) {
    ParseResult r = parse("start\n" + text + "\n");
    EXPECT_TRUE(r.errors.empty()) << text << ": " << (r.errors.empty() ? "" : r.errors[0].message);
    return r.script.commands.size() == 2 ? r.script.commands[1] : Command{};
}

}  // namespace

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    Command c = only("drag Field -12.5 40");
    EXPECT_EQ(c.op, Op::drag);
    EXPECT_EQ(c.target, "Field");
    EXPECT_EQ(c.dx, -12.5);
    EXPECT_EQ(c.dy, 40);

    c = only("  type   \"Canvas/Name Panel/Field\"  \"say \\\"hi\\\" \\\\ # not a comment\"   # a comment");
    EXPECT_EQ(c.op, Op::type);
    EXPECT_EQ(c.target, "Canvas/Name Panel/Field");
    EXPECT_EQ(c.text, "say \"hi\" \\ # not a comment");
    // The source keeps quotes, escapes and inner spacing as written, but loses the indentation and
    // the trailing comment.
    EXPECT_EQ(c.source, "type   \"Canvas/Name Panel/Field\"  \"say \\\"hi\\\" \\\\ # not a comment\"");

    c = only("expect-key Username absent");
    EXPECT_TRUE(c.absent);
    // Quotes decide the meaning: bare absent asks for a missing key, quoted "absent" is an
    // ordinary text value.
    c = only("expect-key Username \"absent\"");
    EXPECT_FALSE(c.absent);
    EXPECT_TRUE(c.value_quoted);
    EXPECT_EQ(c.text, "absent");
    // The number stays as written, because the kind of the stored key decides later how it is
    // compared.
    c = only("expect-key TotalWeat 1.5e3");
    EXPECT_FALSE(c.value_quoted);
    EXPECT_EQ(c.text, "1.5e3");

    EXPECT_EQ(only("frames 120").count, 120);
    EXPECT_EQ(only("advance-clock -3600").number, -3600);
    EXPECT_EQ(only("wait 0.5").number, 0.5);
    EXPECT_TRUE(only("expect-shown A/B yes").yes);
    EXPECT_FALSE(only("expect-enabled A/B no").yes);
    EXPECT_EQ(only("slide Canvas/S 3").number, 3);
    EXPECT_EQ(only("wheel Empire/Meadow -3").number, -3);
    EXPECT_EQ(only("wheel Empire/Meadow -3").op, Op::wheel);
    EXPECT_EQ(only("screenshot out.png").target, "out.png");
    EXPECT_EQ(only("expect-log \"Countdown Timer Finished!\"").text, "Countdown Timer Finished!");

    // expect-played's yes|no may be left out, and then means yes.
    c = only("expect-played \"Main Camera\" \"errorMsg\"");
    EXPECT_EQ(c.op, Op::expect_played);
    EXPECT_EQ(c.target, "Main Camera");
    EXPECT_EQ(c.text, "errorMsg");
    EXPECT_TRUE(c.yes);
    EXPECT_FALSE(only("expect-played Canvas/ErrorMessage \"errorMsg\" no").yes);
    EXPECT_TRUE(only("expect-played Canvas/ErrorMessage \"errorMsg\" yes").yes);
    // A yes or no must leave counted unset, while 0 below sets it, so a count of zero stays
    // distinct from no.
    EXPECT_FALSE(only("expect-played Canvas/ErrorMessage \"errorMsg\" yes").counted);
    c = only("expect-played Canvas/ErrorMessage \"errorMsg\" 3");
    EXPECT_TRUE(c.counted);
    EXPECT_EQ(c.count, 3);
    EXPECT_TRUE(only("expect-played Canvas/ErrorMessage \"errorMsg\" 0").counted);

    c = only("expect-log-count \"Countdown Timer Finished!\" 4");
    EXPECT_EQ(c.op, Op::expect_log_count);
    EXPECT_EQ(c.text, "Countdown Timer Finished!");
    EXPECT_EQ(c.count, 4);

    c = only("expect-key TotalWeat 1.5e3 ~0.25");
    EXPECT_TRUE(c.tolerant);
    EXPECT_EQ(c.tolerance, 0.25);
    EXPECT_EQ(c.text, "1.5e3");
    EXPECT_FALSE(only("expect-key TotalWeat 1.5e3").tolerant);

    c = only("key Shift+Tab");
    EXPECT_EQ(c.op, Op::key);
    EXPECT_EQ(c.target, "Shift+Tab");
    EXPECT_EQ(only("key h").target, "h");
    EXPECT_EQ(only("type-keys \"Hana\"").text, "Hana");
    EXPECT_EQ(only("expect-focus none").op, Op::expect_focus);
}

TEST(ScriptParser, CommentsBlankLinesAndCarriageReturnsAreSkipped) {
    ParseResult r = parse("# heading\r\n\r\n   \nstart\r\n\tframes 2 # two\r\ndump");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0].message;
    ASSERT_EQ(r.script.commands.size(), 3u);
    EXPECT_EQ(r.script.commands[1].line, 5);
    EXPECT_EQ(r.script.commands[1].count, 2);
    EXPECT_EQ(r.script.commands[2].op, Op::dump);
}

TEST(ScriptParser, EveryBadLineIsReportedWithItsNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message is a part of the full text, enough to tell one cause from another. Some cases
    // are well formed but out of range: at 1/60 s a frame, wait 1e7 would mean 600 million frames,
    // hence the hint about frame-length.
    const Case cases[] = {
        {"jump", "unknown command: jump"},
        {"Start", "unknown command: Start"},
        {"frames", "frames takes 1 argument, not 0 (frames N)"},
        {"frames 2 3", "takes 1 argument, not 2"},
        {"frames -1", "not a count of frames"},
        {"frames 1.5", "not a count of frames"},
        {"frames \"2\"", "written without quotes"},
        {"wait -1", "cannot be negative"},
        {"wait soon", "not a number: soon"},
        {"wait nan", "not a number"},
        {"frame-length 0", "must be above 0"},
        {"advance-clock 1e300", "too many seconds"},
        {"wait 1e7", "raise frame-length first"},
        {"expect-text A/B 60", "must be in double quotes"},
        {"expect-text A/B \"60", "not closed"},
        {"expect-text A/B \"6\"0", "must be followed by a space"},
        {"expect-text A/B \"\\n\"", "unknown escape \\n"},
        {"tap A\"B", "a quote inside a word"},
        {"expect-shown A/B maybe", "expected yes or no, not maybe"},
        {"expect-shown A/B \"yes\"", "expected yes or no"},
        {"\"start\"", "starts with a command"},
        {"tap \"\"", "the name is empty"},
        {"start", "start while the game already runs"},
        {"expect-played Canvas/ErrorMessage", "expect-played takes 2 or 3 arguments, not 1 (expect-played PATH"},
        {"expect-played A \"x\" no more", "takes 2 or 3 arguments, not 4"},
        {"expect-played A errorMsg", "must be in double quotes"},
        {"expect-played A \"x\" never", "expected yes, no or a count, not never"},
        {"expect-played A \"x\" -1", "expected yes, no or a count, not -1"},
        {"expect-played A \"x\" \"2\"", "expected yes, no or a count"},
        {"expect-log-count \"x\"", "expect-log-count takes 2 arguments, not 1 (expect-log-count \"TEXT\" N)"},
        {"expect-log-count \"x\" -1", "not a count (0 to"},
        {"expect-log-count \"x\" many", "not a count (0 to"},
        {"expect-log-count x 1", "must be in double quotes"},
        {"expect-key A 0.5 0.1", "a tolerance is ~ and a number, such as ~0.001, not 0.1"},
        {"expect-key A 0.5 \"~0.1\"", "a tolerance is ~ and a number"},
        {"expect-key A 0.5 ~", "a tolerance is ~ and a number"},
        {"expect-key A 0.5 ~-1", "a tolerance is a number 0 or more: ~-1"},
        {"expect-key A 0.5 ~x", "a tolerance is a number 0 or more"},
        {"expect-key A absent ~1", "a tolerance needs a finite float VALUE"},
        {"expect-key A \"0.5\" ~1", "a tolerance needs a finite float VALUE"},
        {"expect-key A NaN ~1", "a tolerance needs a finite float VALUE"},
        {"expect-key A soon ~1", "a tolerance needs a finite float VALUE"},
        {"expect-key A 1 ~1 ~1", "takes 2 or 3 arguments, not 4"},
        {"expect-played \"\" \"x\"", "the name is empty"},
        {"key F1", "not a key: F1 (Tab, Shift+Tab"},
        {"key Q", "not a key: Q"},
        {"key \"Tab\"", "not a key: Tab"},
        {"key", "key takes 1 argument, not 0 (key NAME)"},
        {"type-keys Hana", "must be in double quotes"},
    };
    for (const Case& c : cases) {
        // The start and the empty line put the bad line at 3. The valid frames after it shows that
        // parsing goes on and that one bad line gives exactly one error, with no follow-up errors.
        ParseResult r = parse(std::string("start\n\n") + c.line + "\nframes 1\n");
        ASSERT_EQ(r.errors.size(), 1u) << c.line;
        EXPECT_EQ(r.errors[0].line, 3) << c.line;
        EXPECT_NE(r.errors[0].message.find(c.message), std::string::npos) << c.line << " -> " << r.errors[0].message;
    }
}

TEST(ScriptParser, CommandsThatNeedTheGameMustFollowAStart) {
    ParseResult r = parse(
        "expect-key A absent\nadvance-clock 5\ndump\nframes 1\nstart\nquit\ntap X\nstart\nkill\nquit\n"
        "expect-played A \"x\" no\n");
    ASSERT_EQ(r.errors.size(), 4u);
    EXPECT_EQ(r.errors[0].line, 4);
    EXPECT_EQ(r.errors[1].line, 7);
    EXPECT_EQ(r.errors[2].line, 10);
    EXPECT_EQ(r.errors[3].line, 11);
    EXPECT_NE(r.errors[3].message.find("expect-played needs the game running"), std::string::npos);
    EXPECT_NE(r.errors[0].message.find("frames needs the game running"), std::string::npos);
}
