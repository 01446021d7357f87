#include <gtest/gtest.h>

#include "app/script/parser.h"

using namespace app::script;

namespace {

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
    EXPECT_EQ(c.source, "type   \"Canvas/Name Panel/Field\"  \"say \\\"hi\\\" \\\\ # not a comment\"");

    c = only("expect-key Username absent");
    EXPECT_TRUE(c.absent);
    c = only("expect-key Username \"absent\"");
    EXPECT_FALSE(c.absent);
    EXPECT_TRUE(c.value_quoted);
    EXPECT_EQ(c.text, "absent");
    c = only("expect-key TotalWeat 1.5e3");
    EXPECT_FALSE(c.value_quoted);
    EXPECT_EQ(c.text, "1.5e3");

    EXPECT_EQ(only("frames 120").count, 120);
    EXPECT_EQ(only("advance-clock -3600").number, -3600);
    EXPECT_EQ(only("wait 0.5").number, 0.5);
    EXPECT_TRUE(only("expect-shown A/B yes").yes);
    EXPECT_FALSE(only("expect-enabled A/B no").yes);
    EXPECT_EQ(only("slide Canvas/S 3").number, 3);
    EXPECT_EQ(only("screenshot out.png").target, "out.png");
    EXPECT_EQ(only("expect-log \"Countdown Timer Finished!\"").text, "Countdown Timer Finished!");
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
    };
    for (const Case& c : cases) {
        ParseResult r = parse(std::string("start\n\n") + c.line + "\nframes 1\n");
        ASSERT_EQ(r.errors.size(), 1u) << c.line;
        EXPECT_EQ(r.errors[0].line, 3) << c.line;
        EXPECT_NE(r.errors[0].message.find(c.message), std::string::npos) << c.line << " -> " << r.errors[0].message;
    }
}

TEST(ScriptParser, CommandsThatNeedTheGameMustFollowAStart) {
    ParseResult r = parse("expect-key A absent\nadvance-clock 5\ndump\nframes 1\nstart\nquit\ntap X\nstart\nkill\nquit\n");
    ASSERT_EQ(r.errors.size(), 3u);
    EXPECT_EQ(r.errors[0].line, 4);
    EXPECT_EQ(r.errors[1].line, 7);
    EXPECT_EQ(r.errors[2].line, 10);
    EXPECT_NE(r.errors[0].message.find("frames needs the game running"), std::string::npos);
}
