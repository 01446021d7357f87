#include "engine/ui.h"
#include "game/report/import_question.h"
#include "game/shell/settings_panel.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/screen_forms.h"
#include "scenes/screen_panel.h"
#include "scenes/style.h"

// The question an import asks before it replaces the game: a card over the settings panel with
// Replace and Cancel. What it replaces with is the platform's (the save host asks it).
namespace scenes {

void build_import_question(GameParts& p) {
    engine::World& w = *p.world;
    ScreenPanel s = screen_panel(p, "ImportQuestion", centered(0, 10, 660, 490), "Import save");
    engine::GameObject& panel = s.group->game_object();
    // On a narrow screen as wide as the screen allows: the question takes a line more.
    constexpr float kNarrowW = 524;
    narrow_box(panel, centered(0, 10, kNarrowW, 490));
    engine::Label& text = ui_label(w, panel, "Text", pinned(0.5f, 1, 0, -120, 600, 150), "",
                                   {style::kBodyFont, style::kText, engine::TextAlign::center});
    narrow_box(text.game_object(), pinned(0.5f, 1, 0, -100, kNarrowW - 40, 190));
    const TextStyle caption{style::kButtonFont, style::kTextLight, engine::TextAlign::center, true};
    engine::Button& replace =
        ui_button(w, panel, "ReplaceButton", pinned(0.5f, 0, -130, 48, 220, 62), "Replace", style::kPrimary, caption);
    engine::Button& cancel =
        ui_button(w, panel, "CancelButton", pinned(0.5f, 0, 130, 48, 220, 62), "Cancel", style::kBarButton, caption);

    auto& q = panel.add<game::ImportQuestion>();
    q.panel = s.group;
    q.text = &text;
    q.cancelled = [settings = p.settings_panel](const std::string& what) {
        if (auto* panel = settings->game_object().get<game::SettingsPanel>()) panel->ShowStatus(what);
    };
    replace.add_on_click([q = &q] { q->Replace(); });
    cancel.add_on_click([q = &q] { q->Cancel(); });
    s.close->add_on_click([q = &q] { q->Cancel(); });
}

}  // namespace scenes
