/*
 * Builds a card with a note and three offers that cannot be bought yet, then connects the buttons
 * that open and close it. build_shop_panel stores the panel group and the close button in
 * GameParts and wire_shop reads them from there, so wire_shop has to run second. The offers and
 * the note get their wide box at creation and a narrow one right after; the narrow card's height
 * comes from the same row constants that place the offers.
 */
#include <string>

#include "engine/ui.h"
#include "game/shell/views.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/narrow_card.h"
#include "scenes/screen_forms.h"
#include "scenes/screen_panel.h"
#include "scenes/style.h"

// The shop: the market has not opened yet. Its buttons freeze both cameras while it is open.
namespace scenes {

namespace {

TextStyle text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

// The three offers side by side; on a narrow screen, one over the other, each a row: the
// picture on the left, the name, the button on the right.
constexpr float kNarrowRowWidth = 480;
constexpr float kNarrowRowHeight = 104;
// Leaves 12 between rows that are 104 high.
constexpr float kNarrowRowPitch = 116;
// On a narrow screen the note ends at -70 - 64 = -134, so the rows start 16 below it.
constexpr float kNarrowFirstRow = -150;

void offer(engine::World& w, engine::GameObject& panel, std::string name, int column, std::string title,
           engine::Color color, std::string picture) {
    // Columns 0, 1 and 2 centre at -220, 0 and 220: 200 wide, they stand 20 apart and leave 40 at
    // each side of the 720 card.
    engine::Image& card = ui_card(w, panel, std::move(name), pinned(0.5f, 0.5f, -220.0f + 220.0f * column, -30, 200, 230),
                                  style::kInset, 16);
    card.raycast_target = false;
    engine::GameObject& o = card.game_object();
    engine::Image& pic = ui_card(w, o, "Picture", pinned(0.5f, 1, 0, -18, 90, 90), color, 45);
    pic.raycast_target = false;
    pic.picture = std::move(picture);
    engine::Label& label = ui_label(w, o, "Name", pinned(0.5f, 1, 0, -120, 190, 30), std::move(title),
                                    text(style::kBodyFont, style::kText, true));
    engine::Button& buy = ui_button(w, o, "BuyButton", pinned(0.5f, 0, 0, 14, 150, 48), "Soon", style::kSecondary,
                                    text(style::kButtonFont, style::kTextLight, true));
    buy.interactable = false;

    // The column now counts rows, with tops at -150, -266 and -382. The last row ends at -486, and
    // the card height of 508 set in build_shop_panel leaves 22 under it.
    narrow_box(o, pinned(0.5f, 1, 0, kNarrowFirstRow - kNarrowRowPitch * column, kNarrowRowWidth, kNarrowRowHeight));
    narrow_box(pic.game_object(), pinned(0, 0.5f, 16, 0, 72, 72));
    narrow_box(label.game_object(), pinned(0.5f, 0.5f, -20, 0, 200, 30));
    narrow_button(buy.game_object(), pinned(1, 0.5f, -16, 0, 130, 48));
}

}  // namespace

void build_shop_panel(GameParts& p) {
    engine::World& w = *p.world;
    const ScreenPanel s = screen_panel(p, "ShopPanel", card(0, 10, 720, 420), "Shop");
    p.shop_panel = s.group;
    p.shop_close = s.close;
    engine::GameObject& panel = p.shop_panel->game_object();
    engine::Label& note = ui_label(w, panel, "Note", pinned(0.5f, 1, 0, -72, 640, 30),
                                   "The market opens soon: traders are on their way.", text(style::kBodyFont, style::kTextMuted));
    offer(w, panel, "WheatOffer", 0, "Wheat crate", style::kWheatIcon, "wheat");
    offer(w, panel, "WoodOffer", 1, "Wood bundle", style::kWoodIcon, "wood");
    offer(w, panel, "PowerOffer", 2, "War banner", style::kPowerIcon, "power");
    // The note on two lines over the rows.
    narrow_screen_panel(s, narrow_card(kNarrowCardWidth, -kNarrowFirstRow + 2 * kNarrowRowPitch + kNarrowRowHeight + 22));
    narrow_box(note.game_object(), pinned(0.5f, 1, 0, -70, kNarrowRowWidth, 64));
}

void wire_shop(GameParts& p) {
    // Puts the component on the button itself and returns it for the click handler. The cameras
    // are copied out of p here, so they must be set before wire_shop runs.
    auto shop_buttons = [&p](engine::Button& button, bool open) {
        auto& c = button.game_object().add<game::OpeandCloseShop>();
        c.EpireCamera = p.empire_camera;
        c.MapCamera = p.map_camera;
        c.EmpireScene = true;
        c.openShop = open;
        c.closeShop = !open;
        return &c;
    };
    game::OpeandCloseShop* open = shop_buttons(*p.shop_button, true);
    auto show = opener(p, *p.shop_panel);
    // Captured by value, since open and show are locals that end with this call while the handler
    // lives on.
    p.shop_button->add_on_click([open, show] {
        open->CheckShop();
        show();
    });
    game::OpeandCloseShop* close = shop_buttons(*p.shop_close, false);
    auto hide = closer(p, *p.shop_panel);
    p.shop_close->add_on_click([close, hide] {
        close->CheckShop();
        hide();
    });
}

}  // namespace scenes
