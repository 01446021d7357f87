#pragma once

#include "engine/ui.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/text_cache.h"

namespace platform {

// The style a text of `font_size` UI units gets on this viewport.
TextStyle text_style(const Painter& p, float font_size, engine::Color color, bool bold, float wrap_width = 0);

// Logical size of a text image drawn at the viewport's scale.
engine::Vec2 text_size(const Painter& p, const TextImage& img);

// Draws the text in `area`, aligned left, centred or right, centred vertically.
void draw_text(Painter& p, const TextImage* img, const Rect& area, engine::TextAlign align, float alpha);

}  // namespace platform
