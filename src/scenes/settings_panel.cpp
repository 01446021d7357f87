#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"
#include "game/shell/settings_panel.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/narrow_card.h"
#include "scenes/screen_forms.h"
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

// The narrow form: one column, top down, each row the width of the column; the names in a row
// share it side by side. A new setting is a new row here. Short enough that at the largest text
// size the card, shrunk to the screen's width, still keeps clear of the bars.
struct NarrowRow {
    std::vector<std::string_view> names;
    float height;
};
const NarrowRow kNarrowRows[] = {
    {{"SoundButton", "TextSizeButton"}, 56},
    {{"MotionButton"}, 56},
    {{"NoticeButton"}, 56},
    {{"FieldNoticeButton"}, 56},
    {{"ExportButton", "ImportButton"}, 56},
    {{"ImportHint"}, 96},  // three lines of body text
    {{"Storage"}, 92},
    {{"Keys"}, 124},  // four lines
};
constexpr float kNarrowColumn = kNarrowCardWidth - 40;
// Buttons apart by as much as in the wide form: a fingertip's hit area around each keeps clear
// of its neighbours'. Texts closer.
constexpr float kNarrowGap = 22;
constexpr float kNarrowTextGap = 10;
constexpr float kNarrowFirstRow = -96;
constexpr float kStatusHeight = 70;

void narrow_settings(engine::GameObject& panel) {
    float y = kNarrowFirstRow;
    float hint_y = y;
    for (const NarrowRow& row : kNarrowRows) {
        const float n = static_cast<float>(row.names.size());
        const float w = (kNarrowColumn - kNarrowGap * (n - 1)) / n;
        bool buttons = false;
        for (std::size_t i = 0; i < row.names.size(); ++i) {
            engine::GameObject& o = *panel.child(row.names[i]);
            const float x = -kNarrowColumn / 2 + w / 2 + (w + kNarrowGap) * static_cast<float>(i);
            const Box box = pinned(0.5f, 1, x, y, w, row.height);
            buttons = o.get<engine::Button>() != nullptr;
            if (buttons) {
                narrow_button(o, box);
            } else {
                narrow_box(o, box);
            }
            if (row.names[i] == "ImportHint") hint_y = y;
        }
        y -= row.height + (buttons ? kNarrowGap : kNarrowTextGap);
    }
    // The save files to import lie over the hint and the storage note, as in the wide form: the
    // page, which has the note, has no files to offer.
    narrow_box(*panel.child("Files"), pinned(0.5f, 1, 0, hint_y, kNarrowColumn, 3 * kNarrowFileRow));
    narrow_box(*panel.child("Status"), pinned(0.5f, 0, 0, 10, kNarrowColumn, kStatusHeight));
    narrow_box(panel, narrow_card(kNarrowCardWidth, -y + 10 + kStatusHeight));
    // Between the statistics button and the close button.
    narrow_box(*panel.child("Title"), pinned(0.5f, 1, 0, -22, 180, 44));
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

    // Two columns, the save's on the left and the game's behaviour on the right: a phone held
    // sideways has width to spare and no height, and a card that had to shrink would shrink its text.
    // Shrunk on a short screen as if it were taller, so that its corner keeps below the mute
    // switch's in the screen's corner.
    Box box = card(0, -30, 1100, 470);
    box.fit_size = {1100, 525};
    p.settings_panel = &ui_panel(w, *p.canvas, "SettingsPanel", box, style::kCard);
    engine::GameObject& panel = p.settings_panel->game_object();
    ui_label(w, panel, "Title", pinned(0.5f, 1, 0, -22, 500, 44), "Settings", text(style::kTitleFont, style::kText, true));
    p.settings_close = &ui_button(w, panel, "CloseButton", pinned(1, 1, -14, -14, 52, 52), "X", style::kClose,
                                  text(26, style::kTextLight, true));
    // 78 apart: a fingertip's hit area around each keeps clear of its neighbours' on a phone.
    constexpr float kLeft = -280, kRight = 250;
    const auto half = [&](engine::Button& b, float x, float y) {
        set_box(b.game_object(), pinned(0.5f, 1, x, y, 230, 56));
        child_box_width(b.game_object(), 218);
    };
    const auto whole = [&](engine::Button& b, float y) {
        set_box(b.game_object(), pinned(0.5f, 1, kRight, y, 520, 56));
        child_box_width(b.game_object(), 508);
    };
    constexpr float kRow1 = -96, kRow2 = -174, kRow3 = -252;
    engine::Button& sound = action(w, panel, "SoundButton", kRow1, "Sound: on", style::kBarButton);
    half(sound, kLeft - 125, kRow1);
    engine::Button& size = action(w, panel, "TextSizeButton", kRow1, "Text size: 100%", style::kBarButton);
    half(size, kLeft + 125, kRow1);
    engine::Button& out = action(w, panel, "ExportButton", kRow2, "Export save", style::kPrimary);
    half(out, kLeft - 125, kRow2);
    engine::Button& in = action(w, panel, "ImportButton", kRow2, "Import save", style::kPrimary);
    half(in, kLeft + 125, kRow2);
    // Two lines on the desktop: body text.
    engine::Label& hint = ui_label(w, panel, "ImportHint", pinned(0.5f, 1, kLeft, kRow2 - 64, 520, 62), "",
                                   text(style::kBodyFont, style::kTextMuted));
    // What the page says of its storage runs to a few lines: body text, room for three.
    engine::Label& storage = ui_label(w, panel, "Storage", pinned(0.5f, 1, kLeft, kRow2 - 128, 520, 88), "",
                                      text(style::kBodyFont, style::kTextMuted));
    engine::Button& motion = action(w, panel, "MotionButton", kRow1, "Reduce motion: off", style::kBarButton);
    whole(motion, kRow1);
    engine::Button& notices = action(w, panel, "NoticeButton", kRow2, "Tell me when something finishes: off",
                                     style::kBarButton);
    whole(notices, kRow2);
    // Under the first, and only pressable while it is on.
    engine::Button& fields = action(w, panel, "FieldNoticeButton", kRow3, "Also when a field is ready: off",
                                    style::kBarButton);
    whole(fields, kRow3);
    // A paragraph: body text, three lines, down to the status line.
    ui_label(w, panel, "Keys", pinned(0.5f, 1, kRight, kRow3 - 62, 520, 86),
             "Tab and the arrows move, Enter or Space presses, Esc closes; H harvests, "
             "1\u20135 the bottom bar, + \u2212 zoom, PgUp/PgDn scroll.",
             text(style::kBodyFont, style::kTextMuted));
    engine::Label& status = ui_label(w, panel, "Status", pinned(0.5f, 0, 0, 10, 1000, 60), "",
                                     text(style::kSmallFont, style::kText, true));

    auto& settings = panel.add<game::SettingsPanel>();
    settings.soundText = sound.game_object().child("Text")->get<engine::Label>();
    settings.motionText = motion.game_object().child("Text")->get<engine::Label>();
    settings.textSizeText = size.game_object().child("Text")->get<engine::Label>();
    size.add_on_click([s = &settings] { s->NextTextSize(); });
    settings.importHint = &hint;
    settings.storageText = &storage;
    settings.statusText = &status;
    settings.noticeText = notices.game_object().child("Text")->get<engine::Label>();
    settings.fieldNoticeButton = &fields;
    settings.fieldNoticeText = fields.game_object().child("Text")->get<engine::Label>();
    sound.add_on_click([s = &settings] { s->ToggleSound(); });
    motion.add_on_click([s = &settings] { s->ToggleMotion(); });
    out.add_on_click([s = &settings] { s->ExportSave(); });
    in.add_on_click([s = &settings] { s->ImportSave(); });
    notices.add_on_click([s = &settings] { s->ToggleNotices(); });
    fields.add_on_click([s = &settings] { s->ToggleFieldNotices(); });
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
    // Once everything on the panel is built: the file buttons and the statistics button too.
    narrow_settings(p.settings_panel->game_object());
}

}  // namespace scenes
