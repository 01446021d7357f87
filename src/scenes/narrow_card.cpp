/*
 * Works out boxes for the narrow form, in which cards have to stay clear of the top and bottom
 * bars.
 */
#include "scenes/narrow_card.h"

#include "scenes/screen_forms.h"
#include "scenes/style.h"

namespace scenes {

Box narrow_card(float w, float h) {
    constexpr float top = style::kTallTopBarHeight, bottom = style::kTallBottomBarHeight;
    // The middle of the space between the bars: a top bar 20 higher than the bottom one moves the
    // card down by 10. Counting both bars in fit_size makes the card shrink before it would reach
    // them.
    Box b = card(0, (bottom - top) / 2, w, h);
    b.fit_size = {w, h + top + bottom};
    return b;
}

void narrow_button(engine::GameObject& button, const Box& narrow) {
    narrow_box(button, narrow);
    if (engine::GameObject* text = button.child("Text")) {
        // Zero size with full stretch, less 12, leaves a margin of 6 at each side of the caption.
        Box caption = centered(0, 0, -12, 0);
        caption.stretch = {1, 1};
        narrow_box(*text, caption);
    }
}

}  // namespace scenes
