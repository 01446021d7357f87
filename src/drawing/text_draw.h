#pragma once

#include "drawing/painter.h"
#include "drawing/text_layout.h"
#include "engine/ui.h"

namespace drawing {

// The style a text of `font_size` UI units gets on this viewport.
TextStyle text_style(const Painter& p, float font_size, engine::Color color, bool bold, float wrap_width = 0);

// Logical size of a text block drawn at the viewport's scale.
engine::Vec2 text_size(const Painter& p, const TextBlock& block);

// Draws the text in `area`, aligned left, centred or right, centred vertically.
void draw_text(Painter& p, const TextBlock& block, const Rect& area, engine::TextAlign align, float alpha);

}  // namespace drawing
