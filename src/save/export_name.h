#pragma once

#include <string>

#include "engine/clock.h"

namespace save {

// The name an exported save gets on every platform: "empire-save-20270115T080000Z.json" for
// its UTC time.
std::string export_file_name(engine::Ticks utc);
// The time alone, as in that name: "20270115T080000Z".
std::string utc_stamp(engine::Ticks utc);

}  // namespace save
