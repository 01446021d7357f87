#pragma once

#include <string_view>

#include "engine/format.h"

namespace platform {

// The number style of the user's locale (LC_ALL, then LC_NUMERIC, then LANG, as the C library
// resolves them). "," when the locale defines no group separator or cannot be loaded.
engine::NumberStyle number_style_from_environment();

// The same for a named locale ("de_DE.UTF-8"); an empty name means the environment's.
engine::NumberStyle number_style_for_locale(std::string_view locale_name);

}  // namespace platform
