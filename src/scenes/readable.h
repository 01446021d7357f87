#pragma once

#include "engine/math.h"

namespace scenes {

// WCAG 2.2's contrast ratio of two opaque colours (1 to 21).
double contrast_ratio(engine::Color a, engine::Color b);

// `ground` darkened just enough that `text` on it reads at `ratio` (a coloured ribbon or tile in
// a building's own colour under a cream caption): the same hue, deeper.
engine::Color deepened_under(engine::Color ground, engine::Color text, double ratio);

}  // namespace scenes
