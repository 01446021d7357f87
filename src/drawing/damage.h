#pragma once

#include <vector>

#include "drawing/painter.h"
#include "drawing/picture_record.h"

namespace drawing {

// Where two records of a frame on a w x h output may differ in their pixels: the boxes of the
// shapes between what the two begin and end with alike, merged into a few rectangles (one
// covering the whole output when that is most of it). Empty when the records are equal.
std::vector<PixelRect> damage(const PictureRecord& before, const PictureRecord& after, int w, int h);

}  // namespace drawing
