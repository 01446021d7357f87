#include <string>

#include "engine/accessible.h"
#include "engine/ui.h"
#include "game/inventory/inventory_ui.h"
#include "game/power/leaderboard.h"
#include "game/power/player_power.h"
#include "game/resources/player_weat.h"
#include "game/shell/camera_focus.h"
#include "game/shell/player_profile.h"
#include "game/shell/views.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/scene_data.h"
#include "scenes/style.h"

// The bars of the screen: on top the player's name, the three counters and the inventory button
// with its badge; at the bottom the five buttons Empire, Map, Leaderboard, Inventory and Shop.
namespace scenes {

namespace {

// A counter: a caption over the value, in a pill with a coloured dot. The object carries the
// store (or power), so the store's "WeatAddedAnimation" pulses the counter itself.
engine::GameObject& counter(engine::World& w, engine::GameObject& bar, std::string name, float x,
                            std::string caption, engine::Color dot, std::string picture, engine::Label*& value) {
    engine::Image& pill = ui_card(w, bar, std::move(name), pinned(0, 0.5f, x, 0, 172, 52), style::kPill, 26);
    engine::GameObject& o = pill.game_object();
    o.add<engine::ShownText>();
    ui_card(w, o, "Icon", pinned(0, 0.5f, 10, 0, 34, 34), dot, 17).picture = std::move(picture);
    ui_label(w, o, "Caption", pinned(0, 1, 52, -3, 112, 20), std::move(caption),
             {style::kCaptionFont, style::kSecondary, engine::TextAlign::left, true});
    value = &ui_label(w, o, "Value", pinned(0, 0, 52, 3, 112, 28), "0",
                      {style::kCounterFont, style::kTextLight, engine::TextAlign::left, true});
    return o;
}

// A button of the bottom bar: its picture on the left, its name beside it.
engine::Button& bar_button(engine::World& w, engine::GameObject& bar, std::string name, float x, std::string caption,
                           std::string picture) {
    engine::Button& b = ui_button(w, bar, std::move(name), centered(x, 0, 180, 60), std::move(caption), style::kBarButton,
                                  {19, style::kTextLight, engine::TextAlign::center, true});
    engine::GameObject& o = b.game_object();
    ui_card(w, o, "Icon", pinned(0, 0.5f, 8, 0, 32, 32), style::kTextLight, 6).picture = std::move(picture);
    auto* text_box = o.child("Text")->get<engine::RectBox>();
    text_box->anchored_position.x = 19;
    text_box->size.x = 138;
    return b;
}

}  // namespace

void build_hud(GameParts& p) {
    engine::World& w = *p.world;
    engine::GameObject& canvas = *p.canvas;

    // --- top bar
    engine::Image& top = ui_card(w, canvas, "TopBar", across(1, style::kTopBarHeight), style::kTopBar, 0);
    p.top_bar = &top.game_object();

    engine::Image& name = ui_card(w, *p.top_bar, "PlayerName", pinned(0, 0.5f, 10, 0, 250, 52), style::kPill, 26);
    p.player_name = &name.game_object();
    p.player_name->add<engine::ShownText>();
    ui_card(w, *p.player_name, "Avatar", pinned(0, 0.5f, 8, 0, 38, 38), style::kPrimary, 19).picture = "player";
    p.player_name_text = &ui_label(w, *p.player_name, "Text", pinned(0, 0.5f, 54, 0, 190, 40), "",
                                   {18, style::kTextLight, engine::TextAlign::left, true});
    p.player_name_text->cut_with_ellipsis = true;

    p.wheat_counter = &counter(w, *p.top_bar, "WheatCounter", 270, "WHEAT", style::kWheatIcon, "wheat", p.wheat_value);
    p.wood_counter = &counter(w, *p.top_bar, "WoodCounter", 452, "WOOD", style::kWoodIcon, "wood", p.wood_value);
    p.power_counter = &counter(w, *p.top_bar, "PowerCounter", 634, "POWER", style::kPowerIcon, "power", p.power_value);

    // The right-most 72 units are left to the front end's mute toggle.
    engine::Button& inv = ui_button(w, *p.top_bar, "InventoryButton", pinned(1, 0.5f, -80, 0, 176, 50), "Inventory",
                                    style::kPrimary, {style::kButtonFont, style::kTextLight, engine::TextAlign::center, true});
    p.top_inventory_button = &inv.game_object();
    ui_card(w, *p.top_inventory_button, "Icon", pinned(0, 0.5f, 12, 0, 32, 32), style::kTextLight, 6).picture =
        "inventory";
    auto* inv_text = p.top_inventory_button->child("Text")->get<engine::RectBox>();
    inv_text->anchored_position.x = 18;
    inv_text->size.x = 130;
    // Over the button's corner, clear of its caption, inside the screen, wide enough for "99+".
    engine::Image& badge = ui_card(w, *p.top_inventory_button, "Badge", pinned(1, 1, 24, 4, 44, 28), style::kBadge, 14);
    badge.raycast_target = false;
    p.badge = &badge.game_object();
    p.badge_text = &ui_label(w, *p.badge, "Count", centered(0, 0, 40, 28), "0",
                             {16, style::kTextLight, engine::TextAlign::center, true});
    p.badge->hide();

    // --- bottom bar
    engine::Image& bottom =
        ui_card(w, canvas, "BottomBar", across(0, style::kBottomBarHeight), style::kBar, 0);
    p.bottom_bar = &bottom.game_object();
    p.empire_button = &bar_button(w, *p.bottom_bar, "EmpireButton", -392, "Empire", "empire");
    p.map_button = &bar_button(w, *p.bottom_bar, "MapButton", -196, "Map", "map");
    p.leaderboard_button = &bar_button(w, *p.bottom_bar, "LeaderboardButton", 0, "Leaderboard", "leaderboard");
    p.inventory_button = &bar_button(w, *p.bottom_bar, "InventoryButton", 196, "Inventory", "inventory");
    p.shop_button = &bar_button(w, *p.bottom_bar, "ShopButton", 392, "Shop", "shop");

    // --- the input blocker of the menus: dims the world, catches stray taps and keeps both
    // cameras still while a menu is open. The menus are built after it, so they lie on top.
    engine::Image& blocker = ui_card(w, canvas, "InputBlocker", fill(), style::kDim, 0);
    p.input_blocker = &blocker.game_object();
    p.input_blocker->hide();

    // The stores and the power sit on their counters (the empire view puts each field's harvest
    // countdown beside its store, so that it runs whichever view is shown).
    p.wheat_counter->add<game::PlayerWeat>();
    p.wood_counter->add<game::PlayerWood>();
    p.power_counter->add<game::PlayerPower>();
    p.player_name->add<game::Username>().UsernameText = p.player_name_text;
    p.bottom_bar->add<game::SwitchToMap>();
}

void wire_hud(GameParts& p) {
    auto* wheat = p.wheat_counter->get<game::PlayerWeat>();
    wheat->weatText = p.wheat_value;
    wheat->weatPerAdding = data::kFirstWeat.figure;
    auto* wood = p.wood_counter->get<game::PlayerWood>();
    wood->weatText = p.wood_value;
    wood->WoodPerAdding = data::kFirstWood.figure;

    auto* power = p.power_counter->get<game::PlayerPower>();
    power->PowerText = p.power_value;
    for (game::TroopType type : game::kTroopTypes) {
        power->managers[game::troop_index(type)] = barracks_of(p, type).training_menu.panel;
    }

    auto& blocker = p.input_blocker->add<game::InputBlocker>();
    blocker.cameraController = p.empire_controller;
    blocker.cameraController2 = p.map_controller;

    auto* views = p.bottom_bar->get<game::SwitchToMap>();
    views->Epire_Environment = p.empire;
    views->Map_Environment = p.map;
    views->Empre_Camera = p.empire_camera;
    views->Map_Camera = p.map_camera;
    views->ButtomButtonsHolder = p.bottom_bar;
    views->switchBG = p.switch_cover;
    // Pressed while the empire is shown, it also glides the camera back to where the game starts.
    auto* home = p.empire_camera->get<game::CameraHome>();
    p.empire_button->add_on_click([views, home, empire = p.empire] {
        const bool here = empire->active_self();
        views->SwitchToEpireOrder();
        if (here) home->GlideHome();
    });
    p.map_button->add_on_click([views] { views->SwitchToMapOrder(); });

    // The badge on the top bar's inventory button; both inventory buttons open the screen and
    // clear it.
    auto& badge = p.top_inventory_button->add<game::InventoryNotification>();
    badge.badgeObject = p.badge;
    badge.badgeText = p.badge_text;
    auto open_inventory = opener(p, *p.inventory_panel);
    for (engine::Button* b : {p.top_inventory_button->get<engine::Button>(), p.inventory_button}) {
        b->add_on_click([n = &badge, open_inventory] {
            n->OpenInventory();
            open_inventory();
        });
    }

    // The player's own row is brought up to date before the list is shown.
    auto open_board = opener(p, *p.leaderboard_panel);
    p.leaderboard_button->add_on_click([power, open_board] {
        power->UpdateScore();
        open_board();
    });
}

}  // namespace scenes
