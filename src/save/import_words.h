#pragma once

#include <string>
#include <string_view>

namespace save {

// What the player is told about a save file that save_from_json() refused, in words a person can
// act on: "This file is not an Empire save", "This save comes from a newer version of Empire",
// "The file is damaged at line 12", "This file is too large to be an Empire save". `why` is the
// technical reason save_from_json() gave (it goes to the log); `text` the file, for the line.
std::string plain_import_problem(std::string_view text, std::string_view why);

// What the settings panel says of a refused file: "Cannot import bad.json. The file is damaged at
// line 12. Nothing was changed."
std::string refused_import_text(std::string_view file_name, const std::string& plain);

// The line (from 1) of the file on which the entries' `index`-th entry (from 1) begins; 0 when
// the file has no such entry.
int entry_line(std::string_view text, std::size_t index);

}  // namespace save
