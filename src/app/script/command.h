#pragma once

#include <string>
#include <vector>

namespace app::script {

// One frame of a script, unless frame-length says otherwise: the game's usual 60 a second.
inline constexpr double kDefaultFrameLength = 1.0 / 60;
// The most frames one command may run.
inline constexpr long kMaxFrames = 100'000'000;

enum class Op {
    start,
    frames,
    frame_length,
    wait,
    tap,
    drag,
    slide,
    wheel,
    type,
    key,
    type_keys,
    pause,
    resume,
    focus_lost,
    focus_gained,
    quit,
    kill,
    advance_clock,
    expect_text,
    expect_shown,
    expect_enabled,
    expect_key,
    expect_log,
    expect_log_count,
    expect_played,
    expect_focus,
    screenshot,
    dump,
    tree,
    screen,
    expect_layout,
};

// One parsed line of a scenario script. Which fields are filled depends on the command.
struct Command {
    Op op = Op::start;
    int line = 0;          // 1-based line in the file
    std::string source;    // the line as written, without its comment, for messages
    std::string target;    // PATH, KEY or FILE
    std::string text;      // TEXT, NAME of expect-played, or VALUE of expect-key
    bool value_quoted = false;  // expect-key: VALUE was written in quotes (always a text)
    bool absent = false;   // expect-key KEY absent
    bool yes = false;      // expect-shown / expect-enabled / expect-played
    bool counted = false;  // expect-played with a count N instead of yes|no
    long count = 0;        // frames N, expect-log-count's N, expect-played's N
    bool tolerant = false; // expect-key KEY VALUE ~TOL
    double tolerance = 0;  // TOL
    double number = 0;     // seconds, slider value, wheel notches
    double dx = 0, dy = 0; // drag; screen's WIDTH and HEIGHT
};

struct Script {
    std::vector<Command> commands;
};

// A line that cannot run, found before anything runs.
struct SyntaxError {
    int line = 0;
    std::string message;
};

}  // namespace app::script
