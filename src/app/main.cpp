// empire: the game, and the tools that play it headless and move its save.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "app/commands/commands.h"
#include "app/error_text.h"

namespace {

// Shared by the commands that fall back to the player's own save. The script and screenshot
// commands word theirs differently, as they fall back to a fresh game.
constexpr const char* kDataDirHelp =
    "The save's folder (default: $XDG_DATA_HOME/empire, else ~/.local/share/empire)";

}  // namespace

// Declares every command, parses the line once, then calls the command that was named. The options
// are bound to the local variables by reference and filled in by the parse, so these must stay in
// scope until then and hold their defaults before it.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    CLI::App cli{"Empire: an idle base-building game. With no command it opens the game window."};
    cli.set_version_flag("--version", std::string("empire ") + EMPIRE_VERSION);
    // Allows no command, which opens the window, or a single one.
    cli.require_subcommand(0, 1);
    // Worded as every other problem; set before the commands, which take it from here.
    cli.failure_message([](const CLI::App*, const CLI::Error& e) {
        return app::error_text(e.what()) + "Run empire --help for more information.\n";
    });

    fs::path play_dir;
    cli.add_option("--data-dir", play_dir, kDataDirHelp);

    app::ScriptOptions script;
    CLI::App* script_cmd = cli.add_subcommand("script", "Play a scenario script headless and check its expectations");
    script_cmd->add_option("FILE", script.file, "The scenario script")->required();
    script_cmd->add_option("--data-dir", script.data_dir, "Play on this save (default: a fresh game in a temporary folder)");
    script_cmd->add_option("--clock", script.clock,
                           "Start of the manual clock: a UTC date-time (2026-03-01T08:30:00Z) or ticks");
    script_cmd->add_option("--utc-offset", script.utc_offset, "Local time minus UTC in hours (default 0)");
    // capture_default_str puts the value already in the struct into the help text, so the default
    // is written only in ScriptOptions.
    script_cmd->add_option("--screen", script.screen, "The screen to play on, in CSS pixels, WIDTHxHEIGHT")
        ->capture_default_str();
    script_cmd->add_option("--scale", script.scale, "Device pixels per CSS pixel (a phone's 3)")->capture_default_str();

    app::ScreenshotOptions shot;
    CLI::App* shot_cmd = cli.add_subcommand("screenshot", "Draw a frame off screen and write it as a PNG (no display needed)");
    shot_cmd->add_option("OUT", shot.png, "The PNG to write")->required();
    shot_cmd->add_option("--script", shot.script, "Play this scenario script first");
    shot_cmd->add_option("--size", shot.size, "The screen and the picture's size in pixels, WIDTHxHEIGHT")
        ->capture_default_str();
    shot_cmd->add_option("--data-dir", shot.data_dir, "Play on this save (default: a fresh game in a temporary folder)");

    fs::path tree_dir;
    CLI::App* tree_cmd = cli.add_subcommand("tree", "Print the scene tree after start-up (on a copy of the save)");
    tree_cmd->add_option("--data-dir", tree_dir, kDataDirHelp);

    fs::path dump_dir;
    CLI::App* dump_cmd = cli.add_subcommand("dump", "Print the saved state as JSON: every key, its kind and value");
    dump_cmd->add_option("--data-dir", dump_dir, kDataDirHelp);

    fs::path export_file, export_dir;
    CLI::App* export_cmd = cli.add_subcommand("export-save", "Write the save to a JSON file that keeps every value exactly");
    export_cmd->add_option("FILE", export_file, "The JSON file to write")->required();
    export_cmd->add_option("--data-dir", export_dir, kDataDirHelp);

    fs::path import_file, import_dir;
    CLI::App* import_cmd = cli.add_subcommand(
        "import-save", "Replace the save with one from a JSON file (checked first; the old save is kept)");
    import_cmd->add_option("FILE", import_file, "The JSON file to read")->required();
    import_cmd->add_option("--data-dir", import_dir, kDataDirHelp);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints. Its return value is the library's own error number, so
        // it is dropped for the usage code that the commands promise.
        cli.exit(e);
        return app::kExitUsage;
    }

    // A --data-dir before the command counts for it too.
    auto dir = [&](fs::path& own) {
        // The command's own option wins: "--data-dir A dump --data-dir B" reads B, and "--data-dir
        // A dump" reads A. With neither, the path stays empty and the command applies its default.
        if (own.empty()) own = play_dir;
        return own;
    };
    // These two carry the folder inside their options, so it is filled in there before the call.
    // Doing so for a command that was not chosen has no effect.
    dir(script.data_dir);
    dir(shot.data_dir);
    // A subcommand converts to true when it was given on the line. At most one can be, so the
    // order of these tests does not matter.
    if (*script_cmd) return app::script_command(script);
    if (*shot_cmd) return app::screenshot_command(shot);
    if (*tree_cmd) return app::tree_command(dir(tree_dir));
    if (*dump_cmd) return app::dump_command(dir(dump_dir));
    if (*export_cmd) return app::export_command(export_file, dir(export_dir));
    if (*import_cmd) return app::import_command(import_file, dir(import_dir));
    return app::play_command(play_dir);
}
