#pragma once

#include <filesystem>
#include <string>

// The commands of `empire`. Each returns the process exit code: 0 ok, 1 a failure (a failed
// expectation, an error at run time, a save that cannot be used), 2 a usage or script syntax
// error. Messages for the player go to stderr, results to stdout.
namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int play_command(const std::filesystem::path& data_dir);

struct ScreenshotOptions {
    std::filesystem::path png;
    std::filesystem::path script;  // empty: the first frames of a game
    std::string size = "1280x720";
    std::filesystem::path data_dir;  // empty: a fresh game in a temporary folder
};
int screenshot_command(const ScreenshotOptions& options);

struct ScriptOptions {
    std::filesystem::path file;
    std::filesystem::path data_dir;  // empty: a fresh game in a temporary folder
    std::string clock;               // empty: the manual clock's usual start
    std::string utc_offset;          // hours; empty: 0
    std::string screen = "1280x720";  // CSS pixels
    double scale = 1;                 // device pixels per CSS pixel
};
int script_command(const ScriptOptions& options);

// The folder arguments below may be empty: the player's data folder.
int tree_command(const std::filesystem::path& data_dir);
int dump_command(const std::filesystem::path& data_dir);
int export_command(const std::filesystem::path& file, const std::filesystem::path& data_dir);
int import_command(const std::filesystem::path& file, const std::filesystem::path& data_dir);

}  // namespace app
