#pragma once

#include <string_view>
#include <vector>

namespace frontend {

// The game's sounds as short synthesized tones: mono float samples at `rate` Hz. Known clips
// are "harvest", "click", "select", "upgrade" and "error"; any other name is a short blip.
std::vector<float> synthesize_clip(std::string_view clip, int rate);

}  // namespace frontend
