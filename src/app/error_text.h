#pragma once

#include <string>
#include <string_view>

namespace app {

// How `empire` words a problem on stderr: its name, then a sentence ("empire: Cannot read the
// script x.scn: No such file or directory"). Problems found in a script are located instead
// ("x.scn:3: error: ...").
inline std::string error_text(std::string_view sentence) { return "empire: " + std::string(sentence) + "\n"; }

}  // namespace app
