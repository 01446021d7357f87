#include <string>

#include "engine/ui.h"
#include "game/shell/settings_panel.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/style.h"

// The settings: a gear on the top bar opens a panel with the sound switch and the save's export
// and import. What export and import do is the platform's (game::SaveHost).
namespace scenes {

namespace {

TextStyle text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

engine::Button& action(engine::World& w, engine::GameObject& panel, std::string name, float y, std::string caption,
                       engine::Color color) {
    return ui_button(w, panel, std::move(name), pinned(0.5f, 1, 0, y, 360, 56), std::move(caption), color,
                     text(style::kButtonFont, style::kTextLight, true));
}

// A button made narrower: its caption's box with it.
void child_box_width(engine::GameObject& button, float w) {
    if (auto* r = button.child("Text")->get<engine::RectBox>()) r->size.x = w;
}

}  // namespace

void build_settings_panel(GameParts& p) {
    engine::World& w = *p.world;
    // On the top bar, left of the inventory button.
    p.settings_button = &ui_button(w, *p.top_bar, "SettingsButton", pinned(1, 0.5f, -268, 0, 50, 50), "",
                                   style::kBarButton, text(style::kButtonFont, style::kTextLight));
    engine::Image& gear = ui_card(w, p.settings_button->game_object(), "Icon", centered(0, 0, 36, 36), style::kTextLight, 6);
    gear.picture = "settings";
    gear.raycast_target = false;  // the tap is the button's

    p.settings_panel = &ui_panel(w, *p.canvas, "SettingsPanel", card(0, 10, 640, 540), style::kCard);
    engine::GameObject& panel = p.settings_panel->game_object();
    ui_label(w, panel, "Title", pinned(0.5f, 1, 0, -22, 500, 44), "Settings", text(style::kTitleFont, style::kText, true));
    p.settings_close = &ui_button(w, panel, "CloseButton", pinned(1, 1, -14, -14, 52, 52), "X", style::kClose,
                                  text(26, style::kTextLight, true));
    // 78 apart: a fingertip's hit area around each keeps clear of its neighbours' on a phone.
    // Sound and text size side by side.
    engine::Button& sound = action(w, panel, "SoundButton", -84, "Sound: on", style::kBarButton);
    set_box(sound.game_object(), pinned(0.5f, 1, -105, -84, 200, 56));
    child_box_width(sound.game_object(), 188);
    engine::Button& size = action(w, panel, "TextSizeButton", -84, "Text size: 100%", style::kBarButton);
    set_box(size.game_object(), pinned(0.5f, 1, 105, -84, 200, 56));
    child_box_width(size.game_object(), 188);
    engine::Button& out = action(w, panel, "ExportButton", -162, "Export save", style::kPrimary);
    engine::Button& in = action(w, panel, "ImportButton", -240, "Import save", style::kPrimary);
    engine::Label& hint = ui_label(w, panel, "ImportHint", pinned(0.5f, 1, 0, -300, 580, 28), "",
                                   text(style::kSmallFont, style::kTextMuted));
    // What the page says of its storage runs to a few lines: body text, room for three.
    engine::Label& storage = ui_label(w, panel, "Storage", pinned(0.5f, 1, 0, -332, 580, 88), "",
                                      text(style::kBodyFont, style::kTextMuted));
    engine::Label& status = ui_label(w, panel, "Status", pinned(0.5f, 0, 0, 18, 580, 96), "",
                                     text(style::kSmallFont, style::kText, true));

    auto& settings = panel.add<game::SettingsPanel>();
    settings.soundText = sound.game_object().child("Text")->get<engine::Label>();
    settings.textSizeText = size.game_object().child("Text")->get<engine::Label>();
    size.add_on_click([s = &settings] { s->NextTextSize(); });
    settings.importHint = &hint;
    settings.storageText = &storage;
    settings.statusText = &status;
    sound.add_on_click([s = &settings] { s->ToggleSound(); });
    out.add_on_click([s = &settings] { s->ExportSave(); });
    in.add_on_click([s = &settings] { s->ImportSave(); });
}

void wire_settings_panel(GameParts& p) {
    auto* settings = p.settings_panel->game_object().get<game::SettingsPanel>();
    settings->openPanel = opener(p, *p.settings_panel);
    p.settings_button->add_on_click([settings] {
        settings->ShowStatus("");
        settings->Refresh();
        settings->openPanel();
    });
    p.settings_close->add_on_click(closer(p, *p.settings_panel));
}

}  // namespace scenes
