/*
 * Builds one upgrade menu for each barracks, the granary and the lumber mill, then ties the game's
 * components to it. All of them go through the same build_menu and wire_building; what differs is
 * passed in: the texts and first figures, the colour, the level component and the function that
 * adds the countdown. The menus must be built before they are wired, and so must the training
 * menus, whose sliders the barracks' levels receive. A click on the upgrade button goes to the
 * countdown, and the progress bars read the time it has left.
 */
#include <string>

#include "engine/ui.h"
#include "game/buildings/building_levels.h"
#include "game/buildings/upgrade_button.h"
#include "game/buildings/upgrade_countdowns.h"
#include "game/buildings/barracks_classes.h"
#include "game/resources/cost_labels.h"
#include "scenes/countdown_progress.h"
#include "scenes/game_parts.h"
#include "scenes/layout.h"
#include "scenes/narrow_card.h"
#include "scenes/readable.h"
#include "scenes/scene_data.h"
#include "scenes/screen_forms.h"
#include "scenes/style.h"
#include "scenes/top_level_lines.h"

// The six upgrade menus: the building's level now and next, what the next level brings, how long
// the upgrade takes, its wood price and the upgrade button. While an upgrade runs, an overlay
// covers the price and the button, so the same upgrade cannot be started twice.
namespace scenes {

namespace {

// The title and the caption are views that own no text, so what they point at must last until
// build_menu has copied it into strings. The object name is owned, because the barracks' names are
// joined together on the spot.
struct UpgradeMenuRow {
    std::string object_name;
    std::string_view title;
    std::string_view capacity_caption;
    data::FirstLevel first;
};

TextStyle text(float size, engine::Color color, engine::TextAlign align = engine::TextAlign::center,
               bool bold = false) {
    return {size, color, align, bold};
}

// A level in a round-cornered tile: a caption over a big number.
engine::Label& level_tile(engine::World& w, engine::GameObject& menu, std::string name, float x, std::string caption,
                          std::string value, engine::Color tile) {
    // The two tiles sit at x of -150 and 150 and are 150 wide, so they leave -75 to 75 free for
    // the arrow, which is 100 wide.
    engine::Image& card = ui_card(w, menu, std::move(name), pinned(0.5f, 1, x, -86, 150, 100), tile, 18);
    ui_label(w, card.game_object(), "Caption", pinned(0.5f, 1, 0, -8, 140, 22), std::move(caption),
             text(style::kSmallFont, style::kTextLight, engine::TextAlign::center, true));
    return ui_label(w, card.game_object(), "Value", pinned(0.5f, 0, 0, 8, 140, 58), std::move(value),
                    text(40, style::kTextLight, engine::TextAlign::center, true));
}

// One line of the figures card: a caption on the left, the value on the right.
engine::Label& stat_line(engine::World& w, engine::GameObject& stats, std::string name, float y, std::string caption,
                         std::string value) {
    // The name is used twice, so it is added to and not moved. "Time" gives the children
    // "TimeCaption" and "TimeValue", and build_menu finds the captions by such names.
    ui_label(w, stats, name + "Caption", pinned(0, 1, 24, y, 300, 34), std::move(caption),
             text(style::kBodyFont, style::kTextMuted, engine::TextAlign::left));
    // The value ends 170 from the right edge, which keeps it clear of the capacity step: that one
    // takes the stretch from 24 to 164.
    return ui_label(w, stats, name + "Value", pinned(1, 1, -170, y, 220, 34), std::move(value),
                    text(style::kBodyFont, style::kText, engine::TextAlign::right, true));
}

// On a narrow screen: the card as wide as the screen allows, its wide rows narrowed, and the
// price and the button closer together. The level tiles and the figures fit as they are.
void narrow_menu(const UpgradeMenu& m) {
    engine::GameObject& panel = *m.panel;
    constexpr float w = kNarrowCardWidth;
    narrow_box(panel, narrow_card(w, 540));
    // These names must match those given in build_menu, since the result of each lookup is
    // dereferenced at once.
    narrow_box(*panel.child("Ribbon"), pinned(0.5f, 1, 0, 0, w, 70));
    narrow_box(m.title->game_object(), pinned(0.5f, 1, 0, -13, w - 2 * 70, 44));
    narrow_box(*panel.child("Stats"), pinned(0.5f, 1, 0, -200, w - 24, 172));
    narrow_box(*m.cost, pinned(0.5f, 0, -125, 40, 220, 64));
    narrow_button(m.upgrade_button->game_object(), pinned(0.5f, 0, 125, 40, 220, 64));
    engine::GameObject& overlay = m.overlay->game_object();
    // Covers the heights from 26 to 118 above the card's foot, and so the price and the button,
    // which stand from 40 to 104. The figures card ends at 540 - 372 = 168 and stays in view.
    narrow_box(overlay, pinned(0.5f, 0, 0, 26, w - 24, 92));
    narrow_box(*overlay.child("Caption"), pinned(0.5f, 1, 0, -10, w - 64, 34));
    narrow_box(*overlay.child("Bar"), pinned(0.5f, 0, 0, 18, w - 84, 16));
}

UpgradeMenu build_menu(GameParts& p, const UpgradeMenuRow& row, engine::Color building_colour) {
    engine::World& w = *p.world;
    // The building's colour, deep enough for the cream captions on the ribbon and the level tile.
    const engine::Color accent = deepened_under(building_colour, style::kTextLight, 4.5);
    UpgradeMenu m;
    m.group = &ui_panel(w, *p.canvas, row.object_name, card(0, 10, 720, 540), style::kCard);
    m.panel = &m.group->game_object();
    engine::GameObject& panel = *m.panel;

    ui_card(w, panel, "Ribbon", pinned(0.5f, 1, 0, 0, 720, 70), accent, 22).raycast_target = false;
    m.title = &ui_label(w, panel, "Title", pinned(0.5f, 1, 0, -13, 600, 44), std::string(row.title),
                        text(style::kTitleFont, style::kTextLight, engine::TextAlign::center, true));
    m.close_button = &ui_button(w, panel, "CloseButton", pinned(1, 1, -12, -9, 52, 52), "X", style::kBar,
                                text(26, style::kTextLight, engine::TextAlign::center, true));

    m.current_level = &level_tile(w, panel, "CurrentLevel", -150, "Level", "1", accent);
    m.arrow = &ui_label(w, panel, "Arrow", pinned(0.5f, 1, 0, -110, 100, 52), "\u2192",
                        text(40, style::kTextMuted, engine::TextAlign::center, true))
                   .game_object();
    m.next_level = &level_tile(w, panel, "NextLevel", 150, "Next", "2", style::kPrimary);

    engine::Image& stats = ui_card(w, panel, "Stats", pinned(0.5f, 1, 0, -200, 640, 172), style::kInset, 14);
    stats.raycast_target = false;
    engine::GameObject& s = stats.game_object();
    // The four lines are 34 high and 40 apart, from -10 down to -130, so the last one ends at 164
    // inside the card's 172. Another line would need a taller card.
    m.capacity_now = &stat_line(w, s, "Capacity", -10, std::string(row.capacity_caption), std::string(row.first.capacity_now));
    m.capacity_step = &ui_label(w, s, "CapacityStep", pinned(1, 1, -24, -10, 140, 34), std::string(row.first.capacity_step),
                                text(style::kBodyFont, style::kGain, engine::TextAlign::left, true));
    m.bonus = &stat_line(w, s, "Bonus", -50, "Attack bonus", std::string(row.first.bonus));
    m.next_level2 = &stat_line(w, s, "UpgradeTo", -90, "Upgrade to level", "2");
    m.timer = &stat_line(w, s, "Time", -130, "Upgrade time", "00:00:00");
    // TopLevelHidesNextUpgrade passes over a null entry without a word, so the two caption names
    // here have to follow the names given to stat_line above.
    m.next_upgrade_lines = {s.child("UpgradeToCaption"), &m.next_level2->game_object(), s.child("TimeCaption"),
                            &m.timer->game_object()};

    // The price and the button, and the overlay that covers both while the upgrade runs.
    engine::GameObject& cost = ui_group(w, panel, "Cost", pinned(0.5f, 0, -150, 40, 240, 64));
    m.cost = &cost;
    engine::Image& cost_icon = ui_card(w, cost, "Icon", pinned(0, 0.5f, 10, 0, 44, 44), style::kWoodIcon, 22);
    cost_icon.picture = "wood";
    m.cost_icon = &cost_icon.game_object();
    m.cost_value = &ui_label(w, cost, "Value", pinned(0, 0.5f, 60, 0, 170, 44), "0.00K",
                             text(28, style::kText, engine::TextAlign::left, true));
    m.upgrade_button = &ui_button(w, panel, "UpgradeButton", pinned(0.5f, 0, 140, 40, 260, 64), "Upgrade",
                                  style::kPrimary, text(style::kButtonFont, style::kTextLight, engine::TextAlign::center, true));

    m.overlay = &ui_panel(w, panel, "Overlay", pinned(0.5f, 0, 0, 26, 660, 92), style::kOverlay);
    engine::GameObject& overlay = m.overlay->game_object();
    ui_label(w, overlay, "Caption", pinned(0.5f, 1, 0, -10, 600, 34), "Upgrade in progress",
             text(style::kBodyFont, style::kTextLight, engine::TextAlign::center, true));
    m.overlay_bar = &ui_progress(w, overlay, "Bar", pinned(0.5f, 0, 0, 18, 560, 16));
    // Comes last, since it looks up children by name and follows the pointers in m.
    narrow_menu(m);
    return m;
}

// The building's level and its upgrade countdown on the menu's panel, the price on the price
// display, the button's affordability test on the button.
using AddUpgrade = game::BuildingUpgradeCountdown& (*)(engine::GameObject&);

// The caller adds the level component itself, because its class differs from building to building,
// and passes it as the base class. The countdown differs too, but is added here through
// add_upgrade. The callbacks and components keep addresses of the level, the countdown and the
// widgets, so these must stay alive and in place as long as the menu is used.
void wire_building(GameParts& p, game::BuildingLevel& level, AddUpgrade add_upgrade, UpgradeMenu& m,
                   engine::Label* building_level, const WorldTimer& timer, engine::GameObject* tracker,
                   const data::FirstLevel& first) {
    // The next level is shown twice, in the figures card and in the tile, and the level component
    // needs both labels to keep them in step.
    level.NextLeve2 = m.next_level2;
    level.NextLevel = m.next_level;
    level.CurrentLevel2 = m.current_level;
    level.TrainingCapacity = m.capacity_step;
    level.previousTrainingCapacity = m.capacity_now;
    level.AttackBounc = m.bonus;
    level.BuildingTitle = m.title;
    level.buildingLevel = building_level;
    level.TenkaidoUpgradeTimer = m.panel;
    level.arrow = m.arrow;
    level.upgradeBuildingButton = &m.upgrade_button->game_object();
    // Holds the group with the wood price, whatever the member's name says.
    level.upgradeWeatCost = m.cost;

    auto& price = m.cost->add<game::woodCost>();
    price.woodCostValue = m.cost_value;
    // The price starts from the first level's figure.
    price.woodCosting = first.woodCosting;

    game::BuildingUpgradeCountdown& upgrade = add_upgrade(*m.panel);
    upgrade.TenkaidoUpgradeBuilding = m.panel;
    // The member is called weat but gets the wood counter: each building's upgrade is paid in
    // wood, the granary's included.
    upgrade.weat = p.wood_counter;
    upgrade.woodCost = m.cost;
    upgrade.PlayerPower = p.power_counter;
    upgrade.upgradeBuildingReward = tracker;
    upgrade.UpgradeSFX = p.sounds.upgrade->get<engine::AudioSource>();
    upgrade.trainingTroopsHolder = m.overlay;
    upgrade.TenkaidoTimerHolder = timer.holder;
    upgrade.countdownTimer = m.timer;
    upgrade.TenkaidoTroopsTimer = timer.text;
    // Before the first upgrade no level row has written a duration: show the first one, which
    // the upgrade then runs for.
    const float first_seconds = upgrade.upgrade_row().first_upgrade_seconds;
    // The progress below uses the same figure as the full length while the level is 0 or less, so
    // the time left and the full length agree before the first upgrade.
    upgrade.timeRemaining = first_seconds;

    auto& button = m.upgrade_button->game_object().add<game::TenkaidoUpgradeButton>();
    // Unlike the train button, which is given the menu's panel, this one is given the price's
    // object, where the woodCost component sits.
    button.ToBeTraining = m.cost;
    button.weatValue = p.wood_counter;
    m.upgrade_button->add_on_click([u = &upgrade] { u->startTraingOrder(); });

    auto& progress = m.panel->add<CountdownProgress>();
    // Points into the countdown, so the bars follow it without being told of each change.
    progress.remaining = &upgrade.timeRemaining;
    const game::levels::LevelTable* table = level.level_row().table;
    // Finds the full length anew on each call, from the level at that moment. The return type is
    // spelled out because the branches return both float and int, which deduction would refuse.
    progress.full = [lvl = &level, table, first_seconds]() -> float {
        const std::int32_t l = lvl->TenkaidoBuildingLevel;
        if (l <= 0) return first_seconds;
        // With the check above, this keeps the index between 0 and kUpgradeCount - 1: level 1
        // reads upgrades[0], level kUpgradeCount reads the last entry, and a higher level has no
        // upgrade and gives 0. The cast keeps the comparison between signed numbers.
        if (l > static_cast<std::int32_t>(game::levels::kUpgradeCount)) return 0;
        return static_cast<float>(table->upgrades[static_cast<std::size_t>(l - 1)].seconds);
    };
    // One bar hangs with the timer over the building, the other lies in the menu's overlay; both
    // show the same countdown.
    progress.bars = {timer.bar, m.overlay_bar};

    auto& top = m.panel->add<TopLevelHidesNextUpgrade>();
    top.level = &level;
    top.lines = m.next_upgrade_lines;

    m.close_button->add_on_click(closer(p, *m.group));
}

}  // namespace

void build_upgrade_menus(GameParts& p) {
    for (std::size_t i = 0; i < kBarracksCount; ++i) {
        const data::BarracksLook& look = data::kBarracks[i];
        // The row lives only for this turn of the loop, which is enough, as build_menu keeps none
        // of it.
        const UpgradeMenuRow row{std::string(look.name) + "UpgradeMenu", look.title, "Troop capacity", look.first};
        p.barracks[i].upgrade_menu = build_menu(p, row, look.color);
    }
    p.wheat_building.upgrade_menu =
        build_menu(p, {"WheatUpgradeMenu", "Granary", "Wheat per harvest", data::kFirstWeat}, style::kWheatBuilding);
    p.wood_building.upgrade_menu =
        build_menu(p, {"WoodUpgradeMenu", "Lumber Mill", "Wood per harvest", data::kFirstWood}, style::kWoodBuilding);
}

void wire_upgrade_menus(GameParts& p) {
    for (game::TroopType type : game::kTroopTypes) {
        Barracks& b = barracks_of(p, type);
        const game::BarracksClasses& classes = game::classes_of(type);
        game::BarracksLevel& level = classes.level(*b.upgrade_menu.panel);
        // The first figures are looked up by troop index, while build_upgrade_menus takes them by
        // position, so the table's order must be that of the troop types.
        wire_building(p, level, classes.upgrade, b.upgrade_menu, b.level, b.upgrade_timer, b.upgrade_tracker,
                      data::kBarracks[game::troop_index(type)].first);
        // Copies the slider's pointer, so the training menus must have been built before this
        // runs.
        level.TroopsTrainingCapacitySlider = b.training_menu.slider;
    }

    using game::add_member;
    using Upgrade = game::BuildingUpgradeCountdown;
    ResourceBuilding& wb = p.wheat_building;
    auto& weat = wb.upgrade_menu.panel->add<game::Upgrade_Weat_Building>();
    // add_member is instantiated with the concrete countdown and its base, which gives a function
    // of the AddUpgrade shape; wire_building then needs to know only the base.
    wire_building(p, weat, &add_member<game::upgradeWeatBuildingCountdown, Upgrade>, wb.upgrade_menu, wb.level,
                  wb.upgrade_timer, wb.upgrade_tracker, data::kFirstWeat);
    // This is the level component's weat, and it gets the counter of the building's own resource.
    // The countdown's member of the same name was given the wood counter in wire_building.
    weat.weat = p.wheat_counter;
    ResourceBuilding& ob = p.wood_building;
    auto& wood = ob.upgrade_menu.panel->add<game::Upgrade_Wood_Building>();
    wire_building(p, wood, &add_member<game::upgradeWoodBuildingCountdown, Upgrade>, ob.upgrade_menu, ob.level,
                  ob.upgrade_timer, ob.upgrade_tracker, data::kFirstWood);
    wood.weat = p.wood_counter;
    // Only the lumber mill's level is handed the price's icon.
    wood.CostIcon = ob.upgrade_menu.cost_icon;
}

}  // namespace scenes
