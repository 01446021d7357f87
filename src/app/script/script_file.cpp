/*
 * Takes a script from file bytes to an exit code. The text is parsed completely first, and a
 * session is made only when it has no errors. The runner then plays it on that session, and the
 * closing quit can still turn a pass into a failure.
 */
#include "app/script/script_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/error_text.h"
#include "app/script/parser.h"
#include "app/script/runner.h"

namespace app::script {

std::optional<Script> parse_or_report(std::string_view text, const std::string& name, std::ostream& err) {
    ParseResult r = parse(text);
    if (r.errors.empty()) return std::move(r.script);
    for (const SyntaxError& e : r.errors) err << name << ':' << e.line << ": error: " << e.message << '\n';
    return std::nullopt;
}

int run_script_text(std::string_view text, const std::string& name, SessionOptions options, std::ostream& out,
                    std::ostream& err, const ScreenSize& screen) {
    std::optional<Script> script = parse_or_report(text, name, err);
    if (!script) return 2;
    // The runner needs a manual clock, so a caller that gives no start gets a default
    // ManualClock's time.
    if (!options.manual_clock_start) options.manual_clock_start = engine::ManualClock().utc_now();
    try {
        Session session(std::move(options));
        Runner runner(session, name, out, err);
        runner.set_screen(screen);
        const int code = runner.run(*script);
        // When the script has already quit or killed the game this returns true and the code
        // stands; a failed save turns 0 into 1.
        const bool saved = session.quit();
        return code == 0 && !saved ? 1 : code;
    } catch (const std::exception& e) {
        err << name << ": error: " << e.what() << '\n';
        return 1;
    }
}

bool read_script_file(const std::filesystem::path& file, std::string& text, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << error_text("Cannot read the script " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace app::script
