#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/script/command.h"
#include "app/script/screen_size.h"
#include "app/session.h"

namespace app::script {

// Parses the whole script; on errors writes "NAME:LINE: error: ..." for every bad line to `err`
// and returns nothing.
std::optional<Script> parse_or_report(std::string_view text, const std::string& name, std::ostream& err);

// Parses the whole script, then plays it on a new session with a manual clock. Returns the exit
// code: 0 when every expectation held, 1 at a failed expectation or a runtime error, 2 when the
// script does not parse (nothing runs then). A game still running at the end is quit, as a
// player would close it. The game plays on `screen` until the script's own screen command.
int run_script_text(std::string_view text, const std::string& name, SessionOptions options, std::ostream& out,
                    std::ostream& err, const ScreenSize& screen = {});

// The file's text; false (and a message on `err`) when it cannot be read. Like a script that does
// not parse, that is a usage error: nothing ran.
bool read_script_file(const std::filesystem::path& file, std::string& text, std::ostream& err);

}  // namespace app::script
