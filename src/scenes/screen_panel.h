#pragma once

#include <string>

#include "engine/ui.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"

namespace scenes {

// A card of the screen opened from the bottom bar: its title on top and a close button in the
// corner. It starts closed, as every panel made by ui_panel does.
struct ScreenPanel {
    engine::PanelGroup* group = nullptr;
    engine::Button* close = nullptr;
};

ScreenPanel screen_panel(GameParts& p, std::string name, const Box& box, std::string title);
// The panel's narrow form (scenes/screen_forms.h): its card in `box`, its title narrowed to keep
// clear of the close button.
void narrow_screen_panel(const ScreenPanel& s, const Box& box);

}  // namespace scenes
