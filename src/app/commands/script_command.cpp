/*
 * Turns the text options of a headless script run into values and hands them to the script runner,
 * whose result becomes the exit code. The first option that cannot be read ends the command with
 * the usage code, before the script file is opened. An empty clock or offset leaves the session's
 * own default in place.
 */
#include <iostream>

#include "app/clock_option.h"
#include "app/commands/commands.h"
#include "app/error_text.h"
#include "app/game_scenes.h"
#include "app/script/screen_size.h"
#include "app/script/script_file.h"

namespace app {

int script_command(const ScriptOptions& o) {
    SessionOptions options;
    options.data_dir = o.data_dir;
    options.register_scenes = register_game_scenes;
    if (!o.clock.empty()) {
        options.manual_clock_start = parse_clock_start(o.clock);
        // Tested at once, so unreadable text is not passed on as a start that was left unset.
        if (!options.manual_clock_start) {
            std::cerr << error_text("--clock wants a UTC date-time such as 2026-03-01T08:30:00Z, or ticks; not " +
                                    o.clock);
            return kExitUsage;
        }
    }
    if (!o.utc_offset.empty()) {
        std::optional<engine::Ticks> offset = parse_utc_offset_hours(o.utc_offset);
        if (!offset) {
            std::cerr << error_text("--utc-offset wants hours between -14 and 14, such as 2 or -5.5; not " +
                                    o.utc_offset);
            return kExitUsage;
        }
        options.utc_offset = *offset;
    }
    script::ScreenSize screen;
    if (!script::parse_screen_size(o.screen, screen.width, screen.height)) {
        std::cerr << error_text("--screen wants WIDTHxHEIGHT, each 16 to 8192, such as 844x390; not " + o.screen);
        return kExitUsage;
    }
    // Written as a negated range so that NaN is refused too: its comparisons are false.
    if (!(o.scale > 0 && o.scale <= 8)) {
        std::cerr << error_text("--scale wants a number above 0 and up to 8, such as 3; not " + std::to_string(o.scale));
        return kExitUsage;
    }
    // parse_screen_size fills in only the width and height.
    screen.scale = o.scale;
    std::string text;
    if (!script::read_script_file(o.file, text, std::cerr)) return kExitUsage;
    return script::run_script_text(text, o.file.string(), std::move(options), std::cout, std::cerr, screen);
}

}  // namespace app
