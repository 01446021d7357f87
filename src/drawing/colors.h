#pragma once

#include "engine/math.h"

namespace drawing {

engine::Color with_alpha(engine::Color c, float a);
engine::Color shade(engine::Color c, float k);  // k < 1 darker, k > 1 lighter
engine::Color mix(engine::Color a, engine::Color b, float t);

}  // namespace drawing
