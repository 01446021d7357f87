#include <charconv>
#include <iostream>

#include "app/commands/commands.h"
#include "app/error_text.h"
#include "app/frontend_bridge.h"
#include "app/game_scenes.h"
#include "app/script/runner.h"
#include "app/script/script_file.h"
#include "app/session.h"

namespace app {

namespace {

bool parse_size(const std::string& text, int& w, int& h) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 16 && out <= 8192;
    };
    return number(std::string_view(text).substr(0, x), w) && number(std::string_view(text).substr(x + 1), h);
}

}  // namespace

int screenshot_command(const ScreenshotOptions& o) {
    int width = 0, height = 0;
    if (!parse_size(o.size, width, height)) {
        std::cerr << error_text("--size wants WIDTHxHEIGHT, each 16 to 8192, such as 1280x720; not " + o.size);
        return kExitUsage;
    }
    std::optional<script::Script> parsed;
    std::string name = o.script.string();
    if (!o.script.empty()) {
        std::string text;
        if (!script::read_script_file(o.script, text, std::cerr)) return kExitUsage;
        parsed = script::parse_or_report(text, name, std::cerr);
        if (!parsed) return kExitUsage;
    }
    try {
        SessionOptions options;
        options.data_dir = o.data_dir;
        options.register_scenes = register_game_scenes;
        options.manual_clock_start = engine::ManualClock().utc_now();
        Session session(std::move(options));
        if (parsed) {
            script::Runner runner(session, name, std::cout, std::cerr);
            if (runner.run(*parsed) != 0) return kExitFailed;
        }
        if (!session.running()) {
            session.start();
            session.world().set_screen_size({script::kScreenWidth, script::kScreenHeight});
            session.settle(script::kDefaultFrameLength);
        }
        std::string why;
        if (!write_screenshot(session.world(), o.png.string(), width, height, &why)) {
            std::cerr << error_text("Cannot write the screenshot " + o.png.string() + ": " + why);
            return kExitFailed;
        }
        return session.quit() ? kExitOk : kExitFailed;
    } catch (const std::exception& e) {
        std::cerr << error_text(e.what());
        return kExitFailed;
    }
}

}  // namespace app
