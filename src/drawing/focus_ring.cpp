#include "drawing/focus_ring.h"

#include "drawing/painter.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace drawing {

namespace {

// Near black and near white: 15:1 and more between them, each 3:1 or more against any colour
// that fails against the other.
const engine::Color kRingDark{0.08f, 0.05f, 0.03f, 1};
const engine::Color kRingLight{1.0f, 1.0f, 1.0f, 1};
constexpr float kWidth = 3;  // UI units, each ring

}  // namespace

void draw_focus_ring(Painter& p, const engine::World& world) {
    const engine::KeyFocus& focus = world.input().focus();
    engine::ScreenRect r{};
    if (!focus.shown() || !focus.box(r)) return;
    const Rect inner{r.x - kWidth, r.y - kWidth, r.w + 2 * kWidth, r.h + 2 * kWidth};
    const Rect outer{inner.x - kWidth, inner.y - kWidth, inner.w + 2 * kWidth, inner.h + 2 * kWidth};
    float radius = 12;
    if (const auto* img = focus.focused()->get<engine::Image>()) radius = img->corner_radius;
    p.outline_rounded(outer, radius + 2 * kWidth, kWidth, kRingLight);
    p.outline_rounded(inner, radius + kWidth, kWidth, kRingDark);
}

}  // namespace drawing
