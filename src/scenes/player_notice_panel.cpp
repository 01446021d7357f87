#include "scenes/player_notice_panel.h"

#include "engine/accessible.h"
#include "engine/ui.h"
#include "game/shell/player_notice.h"
#include "scenes/layout.h"
#include "scenes/screen_forms.h"
#include "scenes/screen_reflow.h"
#include "scenes/style.h"

namespace scenes {

namespace {

constexpr float kCardWidth = 780;
constexpr float kCardHeight = 460;
// On a narrow screen: as wide as the screen allows, and taller for the lines the notes take there.
constexpr float kNarrowWidth = 524;
constexpr float kNarrowHeight = 640;

}  // namespace

engine::GameObject& build_player_notice(engine::World& w, engine::GameObject& canvas) {
    // The whole screen: the dim under the card takes every tap, so what the notice says is read
    // and closed on purpose, never tapped away by a stray touch.
    engine::PanelGroup& group = ui_panel(w, canvas, "PlayerNotice", fill(), style::kDim);
    engine::GameObject& o = group.game_object();
    o.get<engine::Image>()->corner_radius = 0;
    o.add<engine::Announced>();
    engine::GameObject& card = ui_card(w, o, "Card", scenes::card(0, 0, kCardWidth, kCardHeight), style::kCard, 22).game_object();
    narrow_box(card, scenes::card(0, 0, kNarrowWidth, kNarrowHeight));
    engine::Image& ribbon = ui_card(w, card, "Ribbon", pinned(0.5f, 1, 0, 0, kCardWidth, 64), style::kPrimary, 22);
    ribbon.raycast_target = false;
    narrow_box(ribbon.game_object(), pinned(0.5f, 1, 0, 0, kNarrowWidth, 64));
    engine::Label& title = ui_label(w, card, "Title", pinned(0.5f, 1, 0, -10, kCardWidth - 80, 44), "About your save",
                                    {style::kTitleFont, style::kTextLight, engine::TextAlign::center, true});
    narrow_box(title.game_object(), pinned(0.5f, 1, 0, -10, kNarrowWidth - 40, 44));
    // Long enough for several notes and a path of a few hundred characters, wrapped.
    engine::Label& message = ui_label(w, card, "Text", pinned(0.5f, 1, 0, -84, kCardWidth - 80, kCardHeight - 180),
                                      "", {style::kSmallFont, style::kText, engine::TextAlign::left});
    narrow_box(message.game_object(), pinned(0.5f, 1, 0, -84, kNarrowWidth - 40, kNarrowHeight - 180));
    // Wrapped on a narrow screen into more lines, which must read as body text.
    reflow_of(canvas).steps.push_back([&message](engine::Vec2 screen) {
        message.font_size = is_narrow(screen) ? style::kNarrowSmallFont : style::kSmallFont;
    });
    engine::Button& close = ui_button(w, card, "CloseButton", pinned(0.5f, 0, 0, 24, 200, 56), "OK", style::kPrimary,
                                      {style::kButtonFont, style::kTextLight, engine::TextAlign::center, true});

    auto& notice = o.add<game::PlayerNotice>();
    notice.panel = &group;
    notice.message = &message;
    close.add_on_click([n = &notice] { n->Close(); });
    return o;
}

}  // namespace scenes
