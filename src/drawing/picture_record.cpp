#include "drawing/picture_record.h"

#include <bit>

namespace drawing {

void PictureRecord::add(float v) {
    // -0 and 0 draw the same.
    if (v == 0) v = 0;
    add(std::bit_cast<std::uint32_t>(v));
}

}  // namespace drawing
