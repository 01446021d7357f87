#pragma once

#include "engine/math.h"

namespace engine {

class World;

// The screen the scenes are laid out in, made from the screen the game is shown on: its shape,
// and a scale from its physical size. Sizes come in CSS pixels (the page's own, or a window's
// pixels at the display's scale, 96 DPI being 1), which are about the same physical size on any
// device. A UI unit is one CSS pixel on a screen at least kRoomyShortSide high (a desktop window,
// a tablet); a smaller screen (a phone) gets fewer UI units, each larger than its pixel, so the
// bars and cards take more of it but stay whole. The player's text size (100% to 150%) makes
// every unit that much larger again.
inline constexpr float kRoomyShortSide = 540;
// A fingertip, in CSS pixels: the smallest side a control's hit area may have.
inline constexpr float kFingerSide = 44;
// The smallest text a person reads, in CSS pixels, and the smallest for a paragraph.
inline constexpr float kMinTextPx = 11;
inline constexpr float kMinBodyTextPx = 14;
// World labels keep their size on the screen while a world unit takes at least this many UI
// units (a view 18 high on a screen 720 high), and shrink with the world when it takes fewer.
inline constexpr float kLabelsFullSizeUpTo = 18;
inline constexpr float kLabelsFullSizeAt = 720 / kLabelsFullSizeUpTo;

// Taller than wide: the empire's upright arrangement.
inline bool is_tall(Vec2 screen) { return screen.y > screen.x; }
// A tall screen narrower than this many UI units takes the cards' narrow forms (a phone held
// upright is 540 wide; a tablet held upright is wider than 720). The narrow forms are sheets taller
// than the wide cards: a short screen held sideways keeps the wide ones even when a larger text
// size leaves it narrower than this.
inline constexpr float kNarrowScreenWidth = 720;
inline bool is_narrow(Vec2 screen) { return screen.x > 0 && screen.x < kNarrowScreenWidth && is_tall(screen); }

struct ScreenShape {
    Vec2 logical{1280, 720};  // UI units
    float css_per_unit = 1;   // CSS pixels a UI unit takes
};

ScreenShape shape_for(float css_width, float css_height, float text_size = 1);
// The world's screen becomes the shape for a screen of this many CSS pixels at the world's text
// size: its logical size, and its fingertip in UI units.
void apply_shape(World& world, float css_width, float css_height);
// The player's text size (1 is 100%), applied to the screen the world was given last.
void set_text_size(World& world, float text_size);

}  // namespace engine
