#include "app/script/parser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "frontend/keys.h"
#include "app/script/screen_size.h"
#include "save/float_text.h"

namespace app::script {

namespace {

// What an argument may be.
enum class Arg {
    name,      // a path, key or file: a bare word or a quoted text
    text,      // a quoted text
    count,     // a whole number, 0 or more
    seconds,   // a number of seconds, 0 or more
    length,    // a number of seconds above 0
    signed_seconds,
    number,    // any finite number
    yes_no,
    yes_no_count, // yes, no, or a whole number 0 or more
    key_value, // a bare word, a quoted text, or the word absent
    key_name,  // a key's name, as frontend/keys.h lists them
    tolerance, // ~ and a number 0 or more, after a float VALUE
    size,      // WIDTHxHEIGHT, each 16 to 8192
    scale,     // a number above 0, up to 8
};

// Where a command may stand in the run of the game.
enum class When { any, stopped, running };

// How one command is written: its name, its arguments, where it may stand.
struct CommandSyntax {
    std::string_view name;
    Op op;
    When when;
    std::array<Arg, 3> args;
    int arity;
    std::string_view usage;
    int optional = 0;  // how many of the last arguments may be left out
};

constexpr Arg N = Arg::name;
constexpr std::array<CommandSyntax, 31> kCommands{{
    {"start", Op::start, When::stopped, {}, 0, "start"},
    {"frames", Op::frames, When::running, {Arg::count}, 1, "frames N"},
    {"frame-length", Op::frame_length, When::any, {Arg::length}, 1, "frame-length SECONDS"},
    {"wait", Op::wait, When::running, {Arg::seconds}, 1, "wait SECONDS"},
    {"tap", Op::tap, When::running, {N}, 1, "tap PATH"},
    {"drag", Op::drag, When::running, {N, Arg::number, Arg::number}, 3, "drag PATH DX DY"},
    {"slide", Op::slide, When::running, {N, Arg::number}, 2, "slide PATH VALUE"},
    {"wheel", Op::wheel, When::running, {N, Arg::number}, 2, "wheel PATH NOTCHES"},
    {"type", Op::type, When::running, {N, Arg::text}, 2, "type PATH \"TEXT\""},
    {"key", Op::key, When::running, {Arg::key_name}, 1, "key NAME"},
    {"type-keys", Op::type_keys, When::running, {Arg::text}, 1, "type-keys \"TEXT\""},
    {"pause", Op::pause, When::running, {}, 0, "pause"},
    {"resume", Op::resume, When::running, {}, 0, "resume"},
    {"focus-lost", Op::focus_lost, When::running, {}, 0, "focus-lost"},
    {"focus-gained", Op::focus_gained, When::running, {}, 0, "focus-gained"},
    {"quit", Op::quit, When::running, {}, 0, "quit"},
    {"kill", Op::kill, When::running, {}, 0, "kill"},
    {"advance-clock", Op::advance_clock, When::any, {Arg::signed_seconds}, 1, "advance-clock SECONDS"},
    {"expect-text", Op::expect_text, When::running, {N, Arg::text}, 2, "expect-text PATH \"TEXT\""},
    {"expect-shown", Op::expect_shown, When::running, {N, Arg::yes_no}, 2, "expect-shown PATH yes|no"},
    {"expect-enabled", Op::expect_enabled, When::running, {N, Arg::yes_no}, 2, "expect-enabled PATH yes|no"},
    {"expect-key", Op::expect_key, When::any, {N, Arg::key_value, Arg::tolerance}, 3,
     "expect-key KEY VALUE|absent [~TOL]", 1},
    {"expect-log", Op::expect_log, When::any, {Arg::text}, 1, "expect-log \"TEXT\""},
    {"expect-log-count", Op::expect_log_count, When::any, {Arg::text, Arg::count}, 2, "expect-log-count \"TEXT\" N"},
    {"expect-played", Op::expect_played, When::running, {N, Arg::text, Arg::yes_no_count}, 3,
     "expect-played PATH \"NAME\" [yes|no|N]", 1},
    {"expect-focus", Op::expect_focus, When::running, {N}, 1, "expect-focus PATH|none"},
    {"screenshot", Op::screenshot, When::running, {N}, 1, "screenshot FILE"},
    {"dump", Op::dump, When::any, {}, 0, "dump"},
    {"tree", Op::tree, When::running, {}, 0, "tree"},
    {"screen", Op::screen, When::any, {Arg::size, Arg::scale}, 2, "screen WIDTHxHEIGHT [SCALE]", 1},
    {"expect-layout", Op::expect_layout, When::running, {}, 0, "expect-layout"},
}};
static_assert(kCommands.size() == static_cast<std::size_t>(Op::expect_layout) + 1, "one row per command");

// Seconds of clock movement a script may ask for: far beyond any road of the game, and small
// enough that no clock can overflow.
constexpr double kMaxSeconds = 1e11;  // about 3000 years

struct Token {
    std::string value;
    bool quoted = false;
};

// Splits a line into words and quoted texts; drops a comment ('#' outside quotes, at the start
// of a word). Returns an error message, or nothing.
std::optional<std::string> tokenize(std::string_view line, std::vector<Token>& out, std::string& source) {
    std::size_t i = 0;
    std::size_t end_of_code = line.size();
    auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (true) {
        while (i < line.size() && space(line[i])) ++i;
        if (i >= line.size()) break;
        if (line[i] == '#') {
            end_of_code = i;
            break;
        }
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size()) break;
                    const char e = line[i++];
                    if (e != '"' && e != '\\') {
                        return std::string("unknown escape \\") + e + " (only \\\" and \\\\ are allowed)";
                    }
                    t.value += e;
                    continue;
                }
                t.value += c;
            }
            if (!closed) return std::string("the quoted text is not closed");
            if (i < line.size() && !space(line[i])) return std::string("a quoted text must be followed by a space");
        } else {
            while (i < line.size() && !space(line[i])) {
                if (line[i] == '"') return std::string("a quote inside a word (put the whole text in quotes)");
                t.value += line[i++];
            }
        }
        out.push_back(std::move(t));
    }
    std::string_view code = line.substr(0, end_of_code);
    while (!code.empty() && space(code.back())) code.remove_suffix(1);
    while (!code.empty() && space(code.front())) code.remove_prefix(1);
    source = std::string(code);
    return std::nullopt;
}

std::optional<double> to_number(const std::string& s) {
    double v = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+') ++first;
    auto [p, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || p != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A whole number from 0 to kMaxFrames.
std::optional<long> to_count(const std::string& s) {
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < 0 || v > kMaxFrames) return std::nullopt;
    return v;
}

// Each kind of argument read into the command; an error message, or nothing.
std::optional<std::string> bare(const Token& t, const char* what) {
    if (t.quoted) return std::string(what) + " is written without quotes";
    return std::nullopt;
}

std::optional<std::string> read_name(const Token& t, Command& c) {
    if (t.value.empty()) return std::string("the name is empty");
    c.target = t.value;
    return std::nullopt;
}

std::optional<std::string> read_text(const Token& t, Command& c) {
    if (!t.quoted) return "the text must be in double quotes: \"" + t.value + "\"";
    c.text = t.value;
    return std::nullopt;
}

std::optional<std::string> read_count(const Token& t, Command& c) {
    if (auto e = bare(t, "a count")) return e;
    std::optional<long> v = to_count(t.value);
    if (!v) {
        return std::string(c.op == Op::frames ? "not a count of frames" : "not a count") + " (0 to " +
               std::to_string(kMaxFrames) + "): " + t.value;
    }
    c.count = *v;
    return std::nullopt;
}

// seconds, length, signed_seconds and number: a number within its kind's range. The second and
// third arguments of drag are its DX and DY.
std::optional<std::string> read_number(Arg kind, const Token& t, Command& c, int index) {
    if (auto e = bare(t, "a number")) return e;
    std::optional<double> v = to_number(t.value);
    if (!v) return "not a number: " + t.value;
    if (kind != Arg::number && std::abs(*v) > kMaxSeconds) return "too many seconds: " + t.value;
    if (kind == Arg::seconds && *v < 0) return "the seconds cannot be negative: " + t.value;
    if (kind == Arg::length && *v <= 0) return "a frame length must be above 0: " + t.value;
    if (kind == Arg::number && std::abs(*v) > 1e9) return "the number is out of range: " + t.value;
    if (c.op == Op::drag) {
        (index == 1 ? c.dx : c.dy) = *v;
    } else {
        c.number = *v;
    }
    return std::nullopt;
}

// yes_no and yes_no_count.
std::optional<std::string> read_yes_no(Arg kind, const Token& t, Command& c) {
    if (!t.quoted && (t.value == "yes" || t.value == "no")) {
        c.yes = t.value == "yes";
        return std::nullopt;
    }
    if (kind == Arg::yes_no_count && !t.quoted) {
        if (std::optional<long> v = to_count(t.value)) {
            c.counted = true;
            c.count = *v;
            return std::nullopt;
        }
    }
    return std::string(kind == Arg::yes_no ? "expected yes or no" : "expected yes, no or a count") + ", not " + t.value;
}

std::optional<std::string> read_key_name(const Token& t, Command& c) {
    if (t.quoted || !frontend::key_named(t.value)) {
        return "not a key: " + t.value +
               " (Tab, Shift+Tab, Enter, Space, Escape, Backspace, Up, Down, Left, Right, PageUp, "
               "PageDown, Plus, Minus, H, 1 to 5)";
    }
    c.target = t.value;
    return std::nullopt;
}

std::optional<std::string> read_key_value(const Token& t, Command& c) {
    if (!t.quoted && t.value == "absent") {
        c.absent = true;
    } else {
        c.text = t.value;
        c.value_quoted = t.quoted;
    }
    return std::nullopt;
}

// After the VALUE it qualifies, which must be a finite float.
std::optional<std::string> read_tolerance(const Token& t, Command& c) {
    if (t.quoted || t.value.size() < 2 || t.value[0] != '~') {
        return "a tolerance is ~ and a number, such as ~0.001, not " + t.value;
    }
    std::optional<double> v = to_number(t.value.substr(1));
    if (!v || *v < 0) return "a tolerance is a number 0 or more: " + t.value;
    std::optional<float> want = c.absent || c.value_quoted ? std::nullopt : save::parse_float_text(c.text);
    if (!want || !std::isfinite(*want)) return "a tolerance needs a finite float VALUE";
    c.tolerant = true;
    c.tolerance = *v;
    return std::nullopt;
}

std::optional<std::string> read_size(const Token& t, Command& c) {
    if (auto e = bare(t, "a size")) return e;
    int w = 0, h = 0;
    if (!parse_screen_size(t.value, w, h)) return "a size is WIDTHxHEIGHT, each 16 to 8192, such as 844x390; not " + t.value;
    c.dx = w;
    c.dy = h;
    c.number = 1;
    return std::nullopt;
}

std::optional<std::string> read_scale(const Token& t, Command& c) {
    if (auto e = bare(t, "a scale")) return e;
    std::optional<double> v = to_number(t.value);
    if (!v || *v <= 0 || *v > 8) return "a scale is a number above 0 and up to 8: " + t.value;
    c.number = *v;
    return std::nullopt;
}

std::optional<std::string> read_arg(Arg kind, const Token& t, Command& c, int index) {
    switch (kind) {
        case Arg::size: return read_size(t, c);
        case Arg::scale: return read_scale(t, c);
        case Arg::name: return read_name(t, c);
        case Arg::text: return read_text(t, c);
        case Arg::count: return read_count(t, c);
        case Arg::seconds:
        case Arg::length:
        case Arg::signed_seconds:
        case Arg::number: return read_number(kind, t, c, index);
        case Arg::yes_no:
        case Arg::yes_no_count: return read_yes_no(kind, t, c);
        case Arg::key_name: return read_key_name(t, c);
        case Arg::key_value: return read_key_value(t, c);
        case Arg::tolerance: return read_tolerance(t, c);
    }
    return std::nullopt;
}

const CommandSyntax* find_command(std::string_view name) {
    for (const CommandSyntax& s : kCommands) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// The arguments: as many as the command takes, each of its kind.
std::optional<std::string> read_args(const CommandSyntax& syntax, const std::vector<Token>& tokens, Command& c) {
    const int given = static_cast<int>(tokens.size()) - 1;
    const int fewest = syntax.arity - syntax.optional;
    if (given < fewest || given > syntax.arity) {
        std::string counts = std::to_string(fewest);
        if (fewest != syntax.arity) counts += " or " + std::to_string(syntax.arity);
        return std::string(syntax.name) + " takes " + counts + " argument" + (syntax.arity == 1 ? "" : "s") +
               ", not " + std::to_string(given) + " (" + std::string(syntax.usage) + ")";
    }
    for (int i = 0; i < given; ++i) {
        if (auto e = read_arg(syntax.args[i], tokens[i + 1], c, i)) {
            return std::string(syntax.name) + ": " + *e + " (" + std::string(syntax.usage) + ")";
        }
    }
    return std::nullopt;
}

// The run of the game as the script stands so far. The script runs straight through, so where
// the game runs is known before it starts.
struct Run {
    bool running = false;
    double frame_length = kDefaultFrameLength;
};

// Whether the command may stand here in the run; when it may, the run goes on past it.
std::optional<std::string> take_place(const CommandSyntax& syntax, const Command& c, const std::string& first_arg,
                                      Run& run) {
    if (syntax.when == When::running && !run.running) {
        return std::string(syntax.name) + " needs the game running: put a start before it";
    }
    if (syntax.when == When::stopped && run.running) {
        return std::string("start while the game already runs: quit or kill it first");
    }
    if (c.op == Op::frame_length) run.frame_length = c.number;
    if (c.op == Op::wait && c.number / run.frame_length > static_cast<double>(kMaxFrames)) {
        return "wait " + first_arg + " would run more than " + std::to_string(kMaxFrames) +
               " frames: raise frame-length first";
    }
    if (c.op == Op::start) run.running = true;
    if (c.op == Op::quit || c.op == Op::kill) run.running = false;
    return std::nullopt;
}

// One line: nothing (blank, or only a comment), a command, or why it cannot run.
struct Line {
    bool blank = false;
    Command command;
    std::optional<std::string> error;
};

Line parse_line(std::string_view text, int line_no, Run& run) {
    Line line;
    Command& c = line.command;
    c.line = line_no;
    std::vector<Token> tokens;
    if ((line.error = tokenize(text, tokens, c.source))) return line;
    if (tokens.empty()) {
        line.blank = true;
        return line;
    }
    if (tokens[0].quoted) {
        line.error = "a line starts with a command, not a quoted text";
        return line;
    }
    const CommandSyntax* syntax = find_command(tokens[0].value);
    if (syntax == nullptr) {
        line.error = "unknown command: " + tokens[0].value;
        return line;
    }
    c.op = syntax->op;
    // A yes|no left out (expect-played's) means yes.
    c.yes = true;
    if ((line.error = read_args(*syntax, tokens, c))) return line;
    line.error = take_place(*syntax, c, tokens.size() > 1 ? tokens[1].value : std::string(), run);
    return line;
}

}  // namespace

ParseResult parse(std::string_view text) {
    ParseResult result;
    Run run;
    int line_no = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view text_line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++line_no;
        if (!text_line.empty() && text_line.back() == '\r') text_line.remove_suffix(1);
        Line line = parse_line(text_line, line_no, run);
        if (line.error) {
            result.errors.push_back({line_no, std::move(*line.error)});
        } else if (!line.blank) {
            result.script.commands.push_back(std::move(line.command));
        }
    }
    return result;
}

}  // namespace app::script
