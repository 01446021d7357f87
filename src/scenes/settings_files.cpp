#include <string>

#include "engine/ui.h"
#include "game/shell/settings_panel.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/narrow_card.h"
#include "scenes/style.h"

// The save files the settings panel offers to import (the desktop's download folder, newest
// first): a button each over the hint's rows, hidden until Import save finds them.
namespace scenes {

namespace {
constexpr int kFiles = 3;
}

void build_settings_files(GameParts& p) {
    engine::World& w = *p.world;
    engine::GameObject& panel = p.settings_panel->game_object();
    auto* settings = panel.get<game::SettingsPanel>();
    // In the left column, from the hint's row down over the page's storage note (the desktop has none).
    engine::GameObject& files = ui_group(w, panel, "Files", pinned(0.5f, 1, -280, -238, 520, 3 * 48));
    for (int i = 0; i < kFiles; ++i) {
        engine::Button& b = ui_button(w, files, "File" + std::to_string(i + 1), pinned(0.5f, 1, 0, -48.0f * i, 520, 44),
                                      "", style::kBarButton,
                                      {style::kSmallFont, style::kTextLight, engine::TextAlign::center, true});
        // Further apart on a narrow screen, where a finger's hit area is taller than the button;
        // as wide as the column the panel's narrow form gives the files.
        Box narrow = pinned(0.5f, 1, 0, -kNarrowFileRow * static_cast<float>(i), 0, 44);
        narrow.stretch = {1, 0};
        narrow_button(b.game_object(), narrow);
        b.game_object().hide();
        b.add_on_click([settings, i] { settings->ImportChoice(static_cast<std::size_t>(i)); });
        settings->fileButtons.push_back(&b);
    }
}

}  // namespace scenes
