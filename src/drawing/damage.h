#pragma once

#include <vector>

#include "drawing/painter.h"
#include "drawing/picture_record.h"

namespace drawing {

// Where two records of a frame on a w x h output may differ in their pixels: the boxes of the
// shapes of either record that the other, read in the same order, has no match for, merged into
// a few rectangles (one covering the whole output when that is most of it). Empty when the
// records are equal.
std::vector<PixelRect> damage(const PictureRecord& before, const PictureRecord& after, int w, int h);

}  // namespace drawing
