#include <string>

#include "engine/accessible.h"
#include "engine/saturate.h"
#include "engine/ui.h"
#include "engine/world_objects.h"
#include "game/buildings/building_levels.h"
#include "game/buildings/upgrade_countdowns.h"
#include "game/feedback/finish_notices.h"
#include "game/feedback/floating_delta.h"
#include "game/feedback/level_looks.h"
#include "game/feedback/level_toast.h"
#include "game/feedback/shown_with.h"
#include "game/feedback/training_toast.h"
#include "game/inventory/inventory.h"
#include "game/power/player_power.h"
#include "game/report/away_state.h"
#include "game/resources/player_weat.h"
#include "game/resources/resource_store.h"
#include "game/timers/harvest_countdowns.h"
#include "game/training/training_countdowns.h"
#include "game/troops/barracks_managers.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/style.h"

// Every gain and spend seen: the floating changes under the counters, the toast of a finished
// upgrade or training order, the ring around the selected barracks and the mark of the view shown.
namespace scenes {

namespace {

// Under the counter, rising towards it; hidden at rest.
// `what` names the counter for a screen reader: "Wheat +400".
engine::Label& delta_label(GameParts& p, engine::GameObject& counter, float width, std::string what) {
    engine::Label& l = ui_label(*p.world, counter, "Delta", pinned(0.5f, 0, 0, -62, width, 30), "",
                                {style::kCounterFont, style::kTextLight, engine::TextAlign::center, true});
    // On a dark backing, so that it reads over the grass, a building or the sea alike.
    auto& back = l.game_object().add<engine::Image>();
    back.color = style::kDeltaBack;
    back.corner_radius = 15;
    back.raycast_target = false;
    l.game_object().add<engine::Announced>().prefix = std::move(what);
    l.game_object().hide();
    return l;
}

int held_items(const engine::World& w) {
    const game::Inventory* inventory = game::Inventory::Instance(w);
    return inventory == nullptr ? 0 : inventory->HeldCount();
}

// Over the building, see-through at rest: "UpgradeBurst" grows it and fades it out.
engine::GameObject& burst(GameParts& p, engine::GameObject& building) {
    return world_sprite(*p.world, &building, "Burst", {0, 0, 0}, {4.4f, 4.4f}, style::kBurst, engine::Shape::ellipse, 8)
        .game_object();
}

// Three looks by level: the building itself, then a banner over it, then a stone plinth under it.
void level_looks(GameParts& p, engine::GameObject& building, UpgradeMenu& menu, float top, engine::Color cloth) {
    engine::World& w = *p.world;
    auto* sprite = building.get<engine::Sprite>();
    engine::GameObject& looks = world_point(w, &building, "Looks", {0, 0, 0});
    engine::GameObject& banner = world_point(w, &looks, "Banner", {0, top, 0});
    world_sprite(w, &banner, "Pole", {0, 0.45f, 0}, {0.09f, 0.9f}, style::kWorldTextDark, engine::Shape::rect, 3);
    world_sprite(w, &banner, "Cloth", {0.3f, 0.7f, 0}, {0.55f, 0.36f}, cloth, engine::Shape::rect, 3);
    engine::Sprite& plinth = world_sprite(w, &looks, "Plinth", {0, -sprite->size.y * 0.5f, 0},
                                          {sprite->size.x * 1.35f, 0.7f}, style::kPlinth, engine::Shape::rounded, 2);
    auto& l = building.add<game::LevelLooks>();
    l.level = menu.panel->get<game::BuildingLevel>();
    l.sprite = sprite;
    l.baseSize = sprite->size;
    l.pieces = {nullptr, &banner, &plinth.game_object()};
    banner.hide();
    plinth.game_object().hide();
}

}  // namespace

// Under the top bar, clear of the changes that float under its counters: on a narrow screen under
// its two rows.
void build_toast(GameParts& p) {
    engine::World& w = *p.world;
    auto under_bar = [](float bar) { return Box{{0.5f, 1}, {0.5f, 1}, {0, -(bar + 70)}, {520, 52}, {}, true}; };
    engine::Image& card = ui_card(w, *p.canvas, "Toast", under_bar(style::kTopBarHeight), style::kBar, 26);
    narrow_box(card.game_object(), under_bar(style::kTallTopBarHeight));
    card.raycast_target = false;
    card.game_object().add<engine::Announced>();
    ui_label(w, card.game_object(), "Text", centered(0, 0, 500, 44), "",
             {style::kBodyFont, style::kTextLight, engine::TextAlign::center, true});
    card.game_object().hide();
    p.toast = &card.game_object();
}

void wire_feedback(GameParts& p) {
    engine::World& w = *p.world;
    auto* wheat = p.wheat_counter->get<game::PlayerWeat>();
    auto* wood = p.wood_counter->get<game::PlayerWood>();
    auto* power = p.power_counter->get<game::PlayerPower>();
    auto resource = [](float v) { return game::resource_counter_text(v); };
    auto& d1 = p.wheat_counter->add<game::FloatingDelta>();
    d1.label = &delta_label(p, *p.wheat_counter, 170, "Wheat");
    d1.value = [wheat] { return wheat->Totalweat; };
    d1.text = resource;
    auto& d2 = p.wood_counter->add<game::FloatingDelta>();
    d2.label = &delta_label(p, *p.wood_counter, 170, "Wood");
    d2.value = [wood] { return wood->Totalwood; };
    d2.text = resource;
    auto& d3 = p.power_counter->add<game::FloatingDelta>();
    d3.label = &delta_label(p, *p.power_counter, 170, "Power");
    d3.value = [power] { return power->TotalPower; };
    d3.text = [wp = p.world](float v) { return game::power_text(v, wp->number_style().group_separator); };
    auto& d4 = p.top_inventory_button->add<game::FloatingDelta>();
    d4.label = &delta_label(p, *p.top_inventory_button, 170, "Items");
    d4.value = [wp = p.world] { return static_cast<float>(held_items(*wp)); };
    d4.text = [](float v) { return std::to_string(engine::saturating_cast<int>(v)); };

    // The toast and the burst of a finished upgrade.
    auto& toast = p.systems->add<game::LevelToast>();
    toast.toast = p.toast;
    toast.toastText = p.toast->child("Text")->get<engine::Label>();
    for (std::size_t i = 0; i < kBarracksCount; ++i) {
        Barracks& b = p.barracks[i];
        toast.buildings.push_back({b.upgrade_menu.panel->get<game::BuildingLevel>(), std::string(data::kBarracks[i].title),
                                   &burst(p, *b.building), b.level->game_object().parent()});
    }
    toast.buildings.push_back({p.wheat_building.upgrade_menu.panel->get<game::BuildingLevel>(), "Granary",
                               &burst(p, *p.wheat_building.building), p.wheat_building.level->game_object().parent()});
    toast.buildings.push_back({p.wood_building.upgrade_menu.panel->get<game::BuildingLevel>(), "Lumber Mill",
                               &burst(p, *p.wood_building.building), p.wood_building.level->game_object().parent()});

    // A finished training order on the same toast.
    auto& trained = p.systems->add<game::TrainingToast>();
    trained.toast = &toast;
    for (std::size_t i = 0; i < kBarracksCount; ++i) {
        trained.barracks.push_back({p.barracks[i].training_menu.panel->get<game::BarracksManager>(),
                                    std::string(data::kBarracks[i].title)});
    }

    // What the front ends tell while the game is not in front: the same texts, known ahead.
    auto& notices = p.systems->add<game::FinishNotices>();
    auto upgrade = [&notices](UpgradeMenu& menu, std::string name) {
        // The level shown is one above the stored one, and the upgrade raises it by one more.
        notices.activities.push_back({menu.panel->get<game::BuildingUpgradeCountdown>(),
                                      [level = menu.panel->get<game::BuildingLevel>(), name] {
                                          return name + " reached level " + std::to_string(level->TenkaidoBuildingLevel + 2);
                                      }});
    };
    for (std::size_t i = 0; i < kBarracksCount; ++i) upgrade(p.barracks[i].upgrade_menu, std::string(data::kBarracks[i].title));
    upgrade(p.wheat_building.upgrade_menu, "Granary");
    upgrade(p.wood_building.upgrade_menu, "Lumber Mill");
    for (const auto& b : trained.barracks) {
        notices.activities.push_back({b.manager->game_object().get<game::TrainingCountdown>(),
                                      [manager = b.manager, name = b.name] {
                                          return game::TrainingToast::text(name, manager->Training);
                                      }});
    }
    // The regrows, told only if the player asked for those too.
    const auto field = [&notices](const game::Countdown* countdown, std::string_view name) {
        notices.activities.push_back({countdown, [name] { return game::ready_to_harvest_text(name); }, true});
    };
    field(p.wheat_counter->get<game::addWeatCountdown>(), data::kWheatFieldName);
    field(p.wood_counter->get<game::addWoodCountdown>(), data::kWoodFieldName);

    for (std::size_t i = 0; i < kBarracksCount; ++i) {
        level_looks(p, *p.barracks[i].building, p.barracks[i].upgrade_menu, 1.9f, style::kBadge);
    }
    level_looks(p, *p.wheat_building.building, p.wheat_building.upgrade_menu, 1.7f, style::kBadge);
    level_looks(p, *p.wood_building.building, p.wood_building.upgrade_menu, 1.7f, style::kBadge);

    // A ring of light around the selected barracks, under it, for as long as its buttons show.
    for (Barracks& b : p.barracks) {
        engine::Sprite& ring = world_sprite(w, b.building, "Ring", {0, 0, 0}, {5.0f, 4.6f}, style::kRing,
                                            engine::Shape::ellipse, 2);
        ring.game_object().hide();
        auto& with = b.building->add<game::ShownWith>();
        with.target = &ring.game_object();
        with.when = [buttons = b.buttons] { return buttons->active_self(); };
    }

    // The bottom bar marks the view shown.
    struct Tab {
        engine::Button* button;
        engine::GameObject* view;
    };
    for (Tab t : {Tab{p.empire_button, p.empire}, Tab{p.map_button, p.map}}) {
        engine::Image& mark = ui_card(w, t.button->game_object(), "Active", pinned(0.5f, 0, 0, 3, 130, 6), style::kPrimary, 3);
        mark.raycast_target = false;
        auto& with = p.bottom_bar->add<game::ShownWith>();
        with.target = &mark.game_object();
        with.when = [view = t.view] { return view->active_self(); };
    }
}

}  // namespace scenes
