#include <string>

#include "engine/ui.h"
#include "game/shell/views.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/screen_panel.h"
#include "scenes/style.h"

// The shop: the market has not opened yet. Its buttons freeze both cameras while it is open.
namespace scenes {

namespace {

TextStyle text(float size, engine::Color color, bool bold = false) {
    return {size, color, engine::TextAlign::center, bold};
}

void offer(engine::World& w, engine::GameObject& panel, std::string name, float x, std::string title,
           engine::Color color, std::string picture) {
    engine::Image& card = ui_card(w, panel, std::move(name), pinned(0.5f, 0.5f, x, -30, 200, 230), style::kInset, 16);
    card.raycast_target = false;
    engine::GameObject& o = card.game_object();
    engine::Image& pic = ui_card(w, o, "Picture", pinned(0.5f, 1, 0, -18, 90, 90), color, 45);
    pic.raycast_target = false;
    pic.picture = std::move(picture);
    ui_label(w, o, "Name", pinned(0.5f, 1, 0, -120, 190, 30), std::move(title), text(style::kBodyFont, style::kText, true));
    engine::Button& buy = ui_button(w, o, "BuyButton", pinned(0.5f, 0, 0, 14, 150, 48), "Soon", style::kSecondary,
                                    text(style::kButtonFont, style::kTextLight, true));
    buy.interactable = false;
}

}  // namespace

void build_shop_panel(GameParts& p) {
    engine::World& w = *p.world;
    const ScreenPanel s = screen_panel(p, "ShopPanel", card(0, 10, 720, 420), "Shop");
    p.shop_panel = s.group;
    p.shop_close = s.close;
    engine::GameObject& panel = p.shop_panel->game_object();
    ui_label(w, panel, "Note", pinned(0.5f, 1, 0, -72, 640, 30), "The market opens soon: traders are on their way.",
             text(style::kBodyFont, style::kTextMuted));
    offer(w, panel, "WheatOffer", -220, "Wheat crate", style::kWheatIcon, "wheat");
    offer(w, panel, "WoodOffer", 0, "Wood bundle", style::kWoodIcon, "wood");
    offer(w, panel, "PowerOffer", 220, "War banner", style::kPowerIcon, "power");
}

void wire_shop(GameParts& p) {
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
