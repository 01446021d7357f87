#pragma once

#include "platform/desktop/sdl/sdl_handles.h"

namespace platform {

// The game's icon, drawn from flat shapes: a castle on green ground by a golden field. An RGBA32
// surface of size x size pixels; null if SDL cannot make one.
SurfacePtr make_app_icon(int size);

}  // namespace platform
