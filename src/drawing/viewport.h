#pragma once

#include "engine/math.h"

namespace drawing {

// The logical screen (UI units, y up from the bottom left) fitted into an output of pixels
// (y down from the top left), keeping its aspect: bars fill what is left over.
struct Viewport {
    float scale = 1;     // pixels per UI unit
    float offset_x = 0;  // pixels of bar on the left
    float offset_y = 0;  // pixels of bar on the top
    engine::Vec2 logical{1280, 720};

    static Viewport fit(engine::Vec2 logical, int out_w, int out_h);

    // Logical point (y up) to output pixels (y down), and back.
    engine::Vec2 to_pixels(engine::Vec2 p) const {
        return {offset_x + p.x * scale, offset_y + (logical.y - p.y) * scale};
    }
    engine::Vec2 to_logical(float px, float py) const {
        return {(px - offset_x) / scale, logical.y - (py - offset_y) / scale};
    }
    float width_px() const { return logical.x * scale; }
    float height_px() const { return logical.y * scale; }
};

}  // namespace drawing
