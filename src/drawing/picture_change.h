#pragma once

#include "drawing/picture_record.h"

namespace drawing {

// How a frame would change the picture shown, for a loop that draws only what can be seen to
// change: most of an idle game's frames differ by a progress bar's end, a fraction of a pixel on.
struct PictureChange {
    enum class Kind {
        none,    // the same picture
        creep,   // only bars' ends, each by less than a step
        step,    // only bars' ends (one a step or more) and texts changed where they stand
        motion,  // anything else: something moved, came, went, faded or changed colour
    };
    Kind kind = Kind::none;
    // The farthest a bar's end moved, in steps (below 1 for a creep; 0 when no bar moved).
    float creep = 0;
};

// `step`: how far (output pixels) a bar's end moves before it is seen to move: a device pixel,
// or on a page a CSS pixel.
PictureChange compare_pictures(const PictureRecord& shown, const PictureRecord& next, float step);

}  // namespace drawing
