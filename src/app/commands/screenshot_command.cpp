/*
 * Writes a frame of the game to a PNG, after playing a script if one is given. A bad size or
 * script ends with the usage code before any session exists; later failures end with the failure
 * code. The runner holds the screen: it gets the requested size first and is asked again after the
 * script, which may have changed it.
 */
#include <charconv>
#include <iostream>

#include "app/commands/commands.h"
#include "app/error_text.h"
#include "app/frontend_bridge.h"
#include "app/game_scenes.h"
#include "app/script/runner.h"
#include "app/script/screen_size.h"
#include "app/script/script_file.h"
#include "app/session.h"

namespace app {

namespace {

}  // namespace

int screenshot_command(const ScreenshotOptions& o) {
    int width = 0, height = 0;
    if (!script::parse_screen_size(o.size, width, height)) {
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
        // Starts from the manual clock's default time, not the system's, so the picture does not
        // depend on when it is taken.
        options.manual_clock_start = engine::ManualClock().utc_now();
        Session session(std::move(options));
        // The script plays on a screen of that size (unless it says otherwise), so the picture
        // shows the layout made for it.
        script::ScreenSize screen{width, height, 1};
        script::Runner runner(session, name, std::cout, std::cerr);
        runner.set_screen(screen);
        // A failed script ends the command before a picture is written.
        if (parsed && runner.run(*parsed) != 0) return kExitFailed;
        // Reached without a script, or after one that leaves no game running. The screen is
        // applied before the session settles, so the frames that follow are laid out for it.
        if (!session.running()) {
            session.start();
            runner.apply_screen();
            session.settle(script::kDefaultFrameLength);
        }
        // The PNG is measured in device pixels: a script that chose 390 CSS pixels at scale 3 gets
        // 1170.
        screen = runner.screen();
        std::string why;
        if (!write_screenshot(session.world(), o.png.string(), script::device_pixels(screen.width, screen.scale),
                              script::device_pixels(screen.height, screen.scale), &why)) {
            std::cerr << error_text("Cannot write the screenshot " + o.png.string() + ": " + why);
            return kExitFailed;
        }
        // The picture is already written here, but a failed quit still makes the command fail.
        return session.quit() ? kExitOk : kExitFailed;
    } catch (const std::exception& e) {
        std::cerr << error_text(e.what());
        return kExitFailed;
    }
}

}  // namespace app
