#pragma once

#include <string>
#include <vector>

#include "engine/screen_shape.h"

namespace engine {
class World;
}

namespace drawing {

class Painter;

// Sizes a person can use, in CSS pixels.
inline constexpr float kMinTextPx = 11;
inline constexpr float kMinBodyTextPx = 14;  // body text: a paragraph
inline constexpr float kMinHitPx = 44;

// What the layout audit found on the screen as it stands: every text drawn on it and every
// control a tap reaches, measured in CSS pixels.
struct LayoutFindings {
    std::vector<std::string> faults;
    float smallest_text = 0;  // CSS px; 0 when no text is shown
    std::string smallest_text_is;
    float smallest_hit = 0;   // the smaller side of the smallest hit area, CSS px
    std::string smallest_hit_is;
    // The world's labels (names, timers, the barracks' buttons), at the camera's zoom.
    float smallest_world_text = 0;
    std::string smallest_world_text_is;
    std::string text() const;
    // "smallest text 11.2 px ("WHEAT"), smallest hit area 44.0 px (...)"
    std::string summary() const;
};

// Fails texts under kMinTextPx (kMinBodyTextPx for a text of several lines; the world's labels in
// view too), hit areas under
// kMinHitPx each way, two hit areas or two texts that overlap, and what lies outside the screen.
// The screen is `css_width` CSS pixels wide, each `device_scale` device pixels; `fonts` is a
// back end with the game's font (the one it draws with) of that many device pixels.
LayoutFindings audit_layout(engine::World& world, Painter& fonts, float css_width, float device_scale);

}  // namespace drawing
