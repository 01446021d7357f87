#include "scenes/main_menu_scene.h"

#include <string>

#include "engine/accessible.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/shell/field_full_hint.h"
#include "game/shell/keyboard_clearance.h"
#include "game/shell/name_characters.h"
#include "game/shell/text_size.h"
#include "game/shell/player_profile.h"
#include "game/shell/screen_utilities.h"
#include "scenes/layout.h"
#include "scenes/player_notice_panel.h"
#include "scenes/screen_forms.h"
#include "scenes/style.h"

namespace scenes {

namespace {

constexpr engine::Color kBackground{0.96f, 0.84f, 0.60f, 1};
constexpr engine::Color kField{1, 1, 1, 1};
constexpr std::size_t kNameLimit = 24;  // characters; long enough for any name the top bar can show

TextStyle text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

// The holder is looked up when a button is pressed, not kept: entering the main menu again makes
// a second holder that destroys itself, and the first one is the one that counts.
game::PlayerManager* holder(engine::World& w) {
    engine::GameObject* o = w.find("PlayerManager");
    return o != nullptr ? o->get<game::PlayerManager>() : nullptr;
}

// The player's profile: the holder of the name, found by its tag.
void build_profile(engine::World& w) {
    engine::GameObject& profile = w.create("PlayerManager");
    profile.set_tag(std::string(game::kPlayerManagerTag));
    profile.add<game::PlayerManager>();
    profile.add<game::TextSizeSetting>();
}

void build_camera(engine::World& w) {
    engine::GameObject& camera = w.create("Menu Camera");
    camera.add<engine::Camera>().background = kBackground;
}

// The canvas with the game's title over the background.
engine::GameObject& build_canvas(engine::World& w) {
    engine::GameObject& canvas = w.create("Canvas");
    canvas.add<engine::Canvas>();
    ui_card(w, canvas, "Background", fill(), kBackground, 0).raycast_target = false;
    // The band leaves room under it for the card to lift into while the name is typed.
    ui_card(w, canvas, "Band", {{0.5f, 1}, {0.5f, 1}, {0, -36}, {0, 150}, {1, 0}}, style::kBar, 0).raycast_target = false;
    // As wide as the screen allows, up to 900.
    auto line = [](float y, float h) { return Box{{0.5f, 1}, {0.5f, 1}, {0, y}, {-40, h}, {1, 0}}; };
    ui_label(w, canvas, "Title", line(-46, 86), "EMPIRE", text(70, style::kTextLight, true));
    ui_label(w, canvas, "Tagline", line(-134, 40),
             "Harvest, build, train, and rise above eleven rivals.", text(style::kBodyFont, style::kSecondary));
    return canvas;
}

// What the name panel is made of, for its buttons' wiring.
struct NamePanel {
    engine::GameObject* panel = nullptr;
    engine::GameObject* field_object = nullptr;
    engine::TextField* field = nullptr;
    engine::Button* confirm = nullptr;
    engine::Button* skip = nullptr;
};

// The name panel: a card with the field, and the two buttons under it. The field lifts the card
// while it is selected (MoveUIOnKeyboard); the buttons stay where they are, so a press on one,
// which takes the focus from the field and lets the card down again, still lands on it.
// On a narrow screen the card is as wide as the screen allows, so that nothing on it shrinks.
NamePanel build_name_panel(engine::World& w, engine::GameObject& canvas) {
    constexpr float kNarrow = 520;
    NamePanel n;
    n.panel = &ui_group(w, canvas, "NamePanel", card(0, -124, 580, 380));
    narrow_box(*n.panel, card(0, -124, kNarrow, 380));
    n.panel->add<engine::DialogCard>();
    engine::Image& card = ui_card(w, *n.panel, "Card", pinned(0.5f, 1, 0, 0, 580, 250), style::kCard, 24);
    engine::GameObject& entry = card.game_object();
    narrow_box(entry, pinned(0.5f, 1, 0, 0, kNarrow, 250));
    auto line = [&w, &entry](std::string name, float y, float h, std::string said,
                             const TextStyle& style) -> engine::Label& {
        engine::Label& l = ui_label(w, entry, std::move(name), pinned(0.5f, 1, 0, y, 520, h), std::move(said), style);
        narrow_box(l.game_object(), pinned(0.5f, 1, 0, y, kNarrow - 40, h));
        return l;
    };
    line("Prompt", -26, 44, "What shall we call you?", text(style::kTitleFont, style::kText, true));
    line("Note", -70, 30, "Your name is shown on your empire.", text(style::kSmallFont, style::kTextMuted));

    engine::Image& field_box = ui_card(w, entry, "UsernameInputField", pinned(0.5f, 1, 0, -118, 460, 64), kField, 14);
    n.field_object = &field_box.game_object();
    n.field = &n.field_object->add<engine::TextField>();
    n.field->placeholder = "Your name";
    n.field->character_limit = kNameLimit;
    auto& lift = n.field_object->add<game::MoveUIOnKeyboard>();
    lift.uiBox = entry.get<engine::RectBox>();
    engine::Label& full = line("NameLimitHint", -190, 30,
                               "A name can be up to " + std::to_string(kNameLimit) + " characters long.",
                               text(style::kSmallFont, style::kClose));
    full.game_object().hide();
    auto& hint = entry.add<game::FieldFullHint>();
    hint.field = n.field;
    hint.hint = &full.game_object();
    // Control characters are refused as they come, typed or pasted.
    n.field->on_value_changed.push_back([f = n.field](const std::string& typed) {
        std::string clean = game::without_control_characters(typed);
        if (clean != typed) f->set_text(std::move(clean));
    });

    const TextStyle caption = text(style::kButtonFont, style::kTextLight, true);
    n.confirm =
        &ui_button(w, *n.panel, "ConfirmButton", pinned(0.5f, 0, 120, 20, 220, 70), "Start", style::kPrimary, caption);
    n.skip = &ui_button(w, *n.panel, "SkipButton", pinned(0.5f, 0, -120, 20, 220, 70), "Skip", style::kSecondary,
                        text(style::kButtonFont, style::kText, true));
    // A phone's keyboard covers the lower half of the screen: the panel rises above it, the field
    // kept on the screen before the buttons.
    auto& clear = n.panel->add<game::KeyboardClearance>();
    clear.box = n.panel->get<engine::RectBox>();
    clear.keepInView = n.field_object;
    return n;
}

// Start stores the name typed, Skip the default one; either then ends the name step, once.
void wire_name_buttons(engine::World& w, const NamePanel& n) {
    engine::Button& confirm = *n.confirm;
    engine::Button& skip = *n.skip;
    auto& confirm_step = confirm.game_object().add<game::CreateUsernameManager>();
    confirm_step.skipButton = false;
    auto& skip_step = skip.game_object().add<game::CreateUsernameManager>();
    skip_step.skipButton = true;
    for (game::CreateUsernameManager* step : {&confirm_step, &skip_step}) {
        step->CreateUserHolder = n.panel;
        step->InputeField = n.field_object;
        step->myInputField = n.field;
    }

    // The name is stored before the name step opens the game scene.
    engine::World* world = &w;
    confirm.add_on_click([world] {
        if (auto* h = holder(*world)) h->GetUsername();
    });
    confirm.add_on_click([s = &confirm_step] { s->RemoveCreateUser(); });
    skip.add_on_click([s = &skip_step] { s->UpdateInputFieldText(std::string(game::kDefaultUsername)); });
    skip.add_on_click([world] {
        if (auto* h = holder(*world)) h->GetUsername();
    });
    skip.add_on_click([s = &skip_step] { s->RemoveCreateUser(); });
    // The name step runs once: the game scene opens only in the next frame, and a second press
    // before it (a double click on a slow frame) would count the flag past 1, which brings the
    // name panel back at every later start.
    auto done = [c = &confirm, s = &skip] {
        c->interactable = false;
        s->interactable = false;
    };
    confirm.add_on_click(done);
    skip.add_on_click(done);
    // Enter in the field does what Start does (and nothing while Start cannot be pressed).
    n.field->on_submit.push_back([c = &confirm] { c->click(); });
}

}  // namespace

void build_main_menu_scene(engine::World& w) {
    build_profile(w);
    build_camera(w);
    engine::GameObject& canvas = build_canvas(w);
    wire_name_buttons(w, build_name_panel(w, canvas));
    // Last on the canvas, so that it covers the name panel.
    build_player_notice(w, canvas);
}

}  // namespace scenes
