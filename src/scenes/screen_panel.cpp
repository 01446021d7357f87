/*
 * Builds the shared frame of a screen card, a title and a close button on a panel group, and
 * records its narrow-screen boxes in a second step that finds the title by its child name.
 */
#include "scenes/screen_panel.h"

#include "scenes/screen_forms.h"
#include "scenes/style.h"

namespace scenes {

ScreenPanel screen_panel(GameParts& p, std::string name, const Box& box, std::string title) {
    engine::World& w = *p.world;
    ScreenPanel s;
    s.group = &ui_panel(w, *p.canvas, std::move(name), box, style::kCard);
    engine::GameObject& panel = s.group->game_object();
    ui_label(w, panel, "Title", pinned(0.5f, 1, 0, -22, 500, 44), std::move(title),
             {style::kTitleFont, style::kText, engine::TextAlign::center, true});
    s.close = &ui_button(w, panel, "CloseButton", pinned(1, 1, -14, -14, 52, 52), "X", style::kClose,
                         {26, style::kTextLight, engine::TextAlign::center, true});
    return s;
}

void narrow_screen_panel(const ScreenPanel& s, const Box& box) {
    engine::GameObject& panel = s.group->game_object();
    narrow_box(panel, box);
    // Centred, so it gives up 72 on both sides to clear a button that reaches 14 + 52 = 66 in: a
    // box 480 wide leaves 336.
    narrow_box(*panel.child("Title"), pinned(0.5f, 1, 0, -22, box.size.x - 2 * 72, 44));
}

}  // namespace scenes
