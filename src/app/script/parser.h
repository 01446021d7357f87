#pragma once

#include <string_view>
#include <vector>

#include "app/script/command.h"

namespace app::script {

struct ParseResult {
    Script script;
    std::vector<SyntaxError> errors;  // empty: the script can run
};

// Parses a whole scenario script. Every line is checked before anything runs: unknown commands,
// wrong or malformed arguments, bad quoting, and commands that need the game running where it
// is not (or `start` where it already runs) are reported with their line numbers.
ParseResult parse(std::string_view text);

}  // namespace app::script
