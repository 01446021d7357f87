/*
 * Adds hint components to buildings and menus that are built already, and hands them pointers to
 * the levels, countdowns, prices and counters they watch. The upgrade and training menus share one
 * shortfall helper; its callers then supply the price, the amount held and the resource's name.
 * wire_next_step goes over the barracks and the two resource buildings, and needs their menus, the
 * counters and the training overlays to exist.
 */
#include <string>

#include "engine/ui.h"
#include "engine/world_objects.h"
#include "game/buildings/building_levels.h"
#include "game/hints/order_lines.h"
#include "game/hints/price_shortfall.h"
#include "game/hints/upgrade_hint.h"
#include "game/resources/cost_labels.h"
#include "game/resources/player_weat.h"
#include "game/training/training_countdowns.h"
#include "game/rules/barracks_table.h"
#include "game/buildings/upgrade_countdowns.h"
#include "game/training/training_menu.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/narrow_card.h"
#include "scenes/screen_forms.h"
#include "scenes/style.h"

// What shows the player the next step: a marker over each building that can be upgraded now, the
// price in red with what is missing under it, and what a training order means in time and troops.
namespace scenes {

namespace {

// A green disc with an arrow, at the building's top right (the level badge is top left).
void upgrade_hint(GameParts& p, engine::GameObject& building, UpgradeMenu& menu, engine::Vec3 at) {
    engine::World& w = *p.world;
    engine::Sprite& disc =
        world_sprite(w, &building, "UpgradeHint", at, {1.0f, 1.0f}, style::kHint, engine::Shape::ellipse, 5);
    world_label(w, &disc.game_object(), "Arrow", {0, 0.02f, 0}, "\u2191",
                {style::kWorldLevelFont, style::kTextLight, engine::TextAlign::center, true});
    disc.game_object().hide();
    // The component sits on the building, not on the disc it is given, because the disc starts
    // hidden.
    auto& hint = building.add<game::UpgradeHint>();
    hint.hint = &disc.game_object();
    hint.level = menu.panel->get<game::BuildingLevel>();
    hint.upgrade = menu.panel->get<game::BuildingUpgradeCountdown>();
    hint.price = menu.cost->get<game::woodCost>();
    hint.wood = p.wood_counter->get<game::PlayerWood>();
}

// The red price and the line under it, shown while the price cannot be paid.
game::PriceShortfall& shortfall(GameParts& p, engine::GameObject& menu, engine::Label& price,
                                engine::GameObject& price_object, game::ActivityCountdown* activity) {
    // The caller still has to set price, held and resource on the component returned; here it gets
    // only what both kinds of menu have in common.
    auto& s = menu.add<game::PriceShortfall>();
    s.priceLabel = &price;
    // Centred 150 left of the menu's middle and 300 wide, the line runs from -300 to 0, so it
    // keeps to the left half of the bottom edge. The narrow box runs from -245 to -5.
    s.needLabel = &ui_label(*p.world, menu, "NeedMore", pinned(0.5f, 0, -150, 12, 300, 26), "",
                            {style::kSmallFont, style::kShort, engine::TextAlign::center, true});
    // Under the price, which the menu's narrow form moves in (upgrade_menus.cpp, training_menus.cpp).
    narrow_box(s.needLabel->game_object(), pinned(0.5f, 0, -125, 12, 240, 26));
    s.needLabel->game_object().hide();
    s.priceObject = &price_object;
    s.activity = activity;
    // The normal colour is read from the label now, so this has to run while the price still has
    // the colour it was built with.
    s.normal = price.color;
    s.shortColor = style::kShort;
    return s;
}

void upgrade_shortfall(GameParts& p, UpgradeMenu& m) {
    auto& s = shortfall(p, *m.panel, *m.cost_value, *m.cost, m.panel->get<game::BuildingUpgradeCountdown>());
    auto* price = m.cost->get<game::woodCost>();
    auto* wood = p.wood_counter->get<game::PlayerWood>();
    // Price and stock are functions, not numbers, so each call reads the current cost and the wood
    // held at that moment. They capture component pointers, which must live as long as the menu's
    // PriceShortfall.
    s.price = [price] { return game::upgrade_wood_price(price->woodCosting); };
    s.held = [wood] { return wood->Totalwood; };
    s.resource = "wood";
}

void training_lines(GameParts& p, std::size_t i) {
    TrainingMenu& m = p.barracks[i].training_menu;
    engine::World& w = *p.world;
    auto* manager = m.panel->get<game::BarracksManager>();

    auto& s = shortfall(p, *m.panel, *m.price, *m.price_object, m.panel->get<game::TrainingCountdown>());
    auto* wheat = p.wheat_counter->get<game::PlayerWeat>();
    // The price follows the order: it is worked out from the manager's Training at each call, so a
    // changed number of troops needs no further wiring.
    s.price = [manager] { return game::kWeatPerTroop * manager->Training; };
    s.held = [wheat] { return wheat->Totalweat; };
    s.resource = "wheat";

    auto& lines = m.panel->add<game::TrainingOrderLines>();
    lines.manager = manager;
    // The same index picks the barracks and its row in kBarracksTable, so the two must be in the
    // same order.
    lines.secondsPerTroop = game::kBarracksTable[i].seconds_per_troop;
    lines.timeLabel = &ui_label(w, *m.panel, "OrderTime", pinned(0.5f, 1, 0, -314, 400, 28), "",
                                {style::kBodyFont, style::kTextMuted, engine::TextAlign::center, true});
    lines.overlay = m.overlay;
    // This label belongs to the overlay and not to the menu's panel, unlike the time label above.
    lines.orderLabel = &ui_label(w, m.overlay->game_object(), "OrderSize", pinned(0.5f, 1, 0, -84, 600, 30), "",
                                 {style::kBodyFont, style::kTextLight, engine::TextAlign::center});
    narrow_box(lines.orderLabel->game_object(), pinned(0.5f, 1, 0, -84, kNarrowCardWidth - 64, 30));
}

}  // namespace

void wire_next_step(GameParts& p) {
    // Each barracks gets two shortfall lines, one in its upgrade menu for wood and one in its
    // training menu for wheat. The resource buildings below get only the first.
    for (std::size_t i = 0; i < kBarracksCount; ++i) {
        Barracks& b = p.barracks[i];
        upgrade_hint(p, *b.building, b.upgrade_menu, {2.3f, 1.55f, 0});
        upgrade_shortfall(p, b.upgrade_menu);
        training_lines(p, i);
    }
    // The marker sits 0.2 lower on these two buildings than on the barracks.
    upgrade_hint(p, *p.wheat_building.building, p.wheat_building.upgrade_menu, {2.3f, 1.35f, 0});
    upgrade_hint(p, *p.wood_building.building, p.wood_building.upgrade_menu, {2.3f, 1.35f, 0});
    upgrade_shortfall(p, p.wheat_building.upgrade_menu);
    upgrade_shortfall(p, p.wood_building.upgrade_menu);
}

}  // namespace scenes
