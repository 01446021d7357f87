/*
 * Converts between UI units and pixels around text layout: styles are made in whole pixels, and
 * block sizes are divided by the same viewport scale before placement.
 */
#include "drawing/text_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/saturate.h"

namespace drawing {

TextStyle text_style(const Painter& p, float font_size, engine::Color color, bool bold, float wrap_width) {
    TextStyle s;
    // Tiny text stops at 4 px: size 2 at scale 1.5 gives 3, raised to 4.
    s.font.px = std::max(4, engine::saturating_round<int>(font_size * p.viewport().scale));
    s.font.bold = bold;
    s.color = {color.r, color.g, color.b, 1};
    s.wrap_px = wrap_width > 0 ? engine::saturating_round<int>(wrap_width * p.viewport().scale) : 0;
    return s;
}

engine::Vec2 text_size(const Painter& p, const TextBlock& block) {
    const float k = p.viewport().scale > 0 ? 1 / p.viewport().scale : 1;
    return {static_cast<float>(block.w) * k, static_cast<float>(block.h) * k};
}

void draw_text(Painter& p, const TextBlock& block, const Rect& area, engine::TextAlign align, float alpha) {
    if (block.lines.empty() || alpha <= 0) return;
    const engine::Vec2 s = text_size(p, block);
    // Centring is the default; a block 140 wide in an area of 100 starts 20 to the left and
    // overhangs both sides equally.
    float x = area.x + (area.w - s.x) / 2;
    if (align == engine::TextAlign::left) x = area.x;
    if (align == engine::TextAlign::right) x = area.x + area.w - s.x;
    const float y = area.y + (area.h - s.y) / 2;
    p.draw_text(block, {x, y, s.x, s.y}, alpha);
}

}  // namespace drawing
