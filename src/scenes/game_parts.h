#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/rules/barracks_table.h"

// The objects of the game scene that more than one area of it needs. Each area's builder fills
// its part; the wiring that crosses areas runs once everything exists (game_scene.cpp).
namespace scenes {

// The barracks, by troop type.
inline constexpr std::size_t kBarracksCount = game::kTroopTypeCount;

// A timer shown over a building or a field: the holder the countdown shows and hides, its label
// and the bar under it.
struct WorldTimer {
    engine::GameObject* holder = nullptr;
    engine::Label* text = nullptr;
    engine::ProgressBar* bar = nullptr;
};

// One building's upgrade menu (upgrade_menus.cpp). The panel carries the building's level
// component and its upgrade countdown, so both run whichever view is shown.
struct UpgradeMenu {
    engine::GameObject* panel = nullptr;
    engine::PanelGroup* group = nullptr;
    engine::Label* title = nullptr;          // BuildingTitle
    engine::Label* current_level = nullptr;  // CurrentLevel2
    engine::Label* next_level = nullptr;     // NextLevel
    engine::Label* next_level2 = nullptr;    // NextLeve2
    engine::Label* capacity_now = nullptr;   // previousTrainingCapacity
    engine::Label* capacity_step = nullptr;  // TrainingCapacity
    engine::Label* bonus = nullptr;          // AttackBounc
    engine::Label* timer = nullptr;          // countdownTimer
    engine::GameObject* arrow = nullptr;
    engine::GameObject* cost = nullptr;      // upgradeWeatCost, carries woodCost
    engine::Label* cost_value = nullptr;     // woodCostValue
    engine::GameObject* cost_icon = nullptr;
    engine::Button* upgrade_button = nullptr;
    engine::PanelGroup* overlay = nullptr;   // trainingTroopsHolder
    engine::ProgressBar* overlay_bar = nullptr;
    engine::Button* close_button = nullptr;
    // The captions and values of "Upgrade to level" and "Upgrade time".
    std::array<engine::GameObject*, 4> next_upgrade_lines{};
};

// One barracks' training menu (training_menus.cpp). The panel carries the barracks' manager and
// its training countdown.
struct TrainingMenu {
    engine::GameObject* panel = nullptr;
    engine::PanelGroup* group = nullptr;
    engine::Label* total = nullptr;        // GetGeneralValue
    engine::Label* order_size = nullptr;   // TroopsToBeTraining
    engine::Label* price = nullptr;        // weatCost
    engine::GameObject* price_object = nullptr;
    engine::Slider* slider = nullptr;
    engine::Button* train_button = nullptr;
    engine::PanelGroup* overlay = nullptr;  // trainingTroopsHolder
    engine::Label* overlay_timer = nullptr;  // countdownTimer
    engine::ProgressBar* overlay_bar = nullptr;
    engine::Button* close_button = nullptr;
};

struct Barracks {
    engine::GameObject* building = nullptr;
    engine::GameObject* buttons = nullptr;  // BuildingButtonsHolder
    engine::GameObject* upgrade_action = nullptr;
    engine::GameObject* troops_action = nullptr;
    engine::GameObject* focus_marker = nullptr;
    engine::Label* level = nullptr;  // buildingLevel
    WorldTimer upgrade_timer;
    WorldTimer training_timer;
    UpgradeMenu upgrade_menu;
    TrainingMenu training_menu;
    engine::GameObject* upgrade_tracker = nullptr;
    engine::GameObject* troop_tracker = nullptr;
    engine::GameObject* upgrade_popup = nullptr;
    engine::GameObject* troop_popup = nullptr;
};

struct ResourceBuilding {
    engine::GameObject* building = nullptr;
    engine::Label* level = nullptr;
    WorldTimer upgrade_timer;
    UpgradeMenu upgrade_menu;
    engine::GameObject* upgrade_tracker = nullptr;
    engine::GameObject* upgrade_popup = nullptr;
};

struct Field {
    engine::GameObject* group = nullptr;  // the field's place in the meadow
    engine::GameObject* crop = nullptr;  // the tappable object, hidden while regrowing
    WorldTimer timer;
    engine::GameObject* effect = nullptr;  // carries the collect effect
};

struct Sounds {
    engine::GameObject* click = nullptr;
    engine::GameObject* select = nullptr;
    engine::GameObject* harvest_wheat = nullptr;
    engine::GameObject* harvest_wood = nullptr;
    engine::GameObject* upgrade = nullptr;
    engine::GameObject* error = nullptr;
};

struct GameParts {
    engine::World* world = nullptr;

    // roots
    engine::GameObject* systems = nullptr;
    engine::GameObject* empire_camera = nullptr;
    engine::GameObject* map_camera = nullptr;
    engine::GameObject* empire = nullptr;
    engine::GameObject* map = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::TouchCameraController* empire_controller = nullptr;
    engine::TouchCameraController* map_controller = nullptr;
    Sounds sounds;

    // empire view
    engine::GameObject* ground_catcher = nullptr;
    Field wheat_field;
    Field wood_field;
    std::array<Barracks, kBarracksCount> barracks{};  // by troop type
    ResourceBuilding wheat_building;
    ResourceBuilding wood_building;

    // map view
    std::array<engine::GameObject*, 11> rivals{};

    // screen
    engine::GameObject* top_bar = nullptr;
    engine::GameObject* wheat_counter = nullptr;
    engine::GameObject* wood_counter = nullptr;
    engine::GameObject* power_counter = nullptr;
    engine::Label* wheat_value = nullptr;
    engine::Label* wood_value = nullptr;
    engine::Label* power_value = nullptr;
    engine::GameObject* player_name = nullptr;
    engine::Label* player_name_text = nullptr;
    engine::GameObject* top_inventory_button = nullptr;
    engine::GameObject* badge = nullptr;
    engine::Label* badge_text = nullptr;

    engine::GameObject* bottom_bar = nullptr;
    engine::Button* empire_button = nullptr;
    engine::Button* map_button = nullptr;
    engine::Button* leaderboard_button = nullptr;
    engine::Button* inventory_button = nullptr;
    engine::Button* shop_button = nullptr;

    engine::GameObject* input_blocker = nullptr;
    engine::GameObject* message_blocker = nullptr;

    engine::PanelGroup* leaderboard_panel = nullptr;
    engine::GameObject* leaderboard_content = nullptr;
    engine::GameObject* leaderboard_template = nullptr;
    engine::Button* leaderboard_close = nullptr;

    engine::PanelGroup* inventory_panel = nullptr;
    std::array<engine::GameObject*, 14> slot_items{};
    std::array<engine::Label*, 14> slot_quantities{};
    engine::Button* inventory_close = nullptr;

    engine::PanelGroup* shop_panel = nullptr;
    engine::Button* shop_close = nullptr;

    engine::Button* settings_button = nullptr;
    engine::PanelGroup* settings_panel = nullptr;
    engine::Button* settings_close = nullptr;

    engine::GameObject* welcome_message = nullptr;
    engine::ScrollView* welcome_rules = nullptr;
    engine::Button* welcome_ok = nullptr;
    engine::GameObject* welcome_gift = nullptr;

    engine::GameObject* error_message = nullptr;
    engine::GameObject* switch_cover = nullptr;
    engine::GameObject* toast = nullptr;
};

inline Barracks& barracks_of(GameParts& p, game::TroopType type) { return p.barracks[game::troop_index(type)]; }

// The areas, in the order the scene builds them.
void build_systems(GameParts& p);
void build_cameras(GameParts& p);
void build_empire_view(GameParts& p);
void build_map_view(GameParts& p);
void build_hud(GameParts& p);
void build_upgrade_menus(GameParts& p);
void build_training_menus(GameParts& p);
void build_leaderboard_panel(GameParts& p);
void build_inventory_panel(GameParts& p);
void build_shop_panel(GameParts& p);
void build_settings_panel(GameParts& p);
// The question before an import replaces the game, over the settings panel.
void build_import_question(GameParts& p);
// The save files offered for import, on the settings panel (settings_files.cpp).
void build_settings_files(GameParts& p);
// The statistics panel, opened from the settings panel, and what it counts (statistics_panel.cpp).
void build_statistics_panel(GameParts& p);
void wire_statistics(GameParts& p);
void build_popups(GameParts& p);
// The toast of a finished upgrade, over the menus and the popups.
void build_toast(GameParts& p);
// Over the popups, under the cover: it waits for the first-run message and its gift.
void build_away_report(GameParts& p);
void build_cover(GameParts& p);

// The wiring between areas, once every object exists.
void wire_systems(GameParts& p);
void wire_empire_view(GameParts& p);
void wire_map_view(GameParts& p);
void wire_hud(GameParts& p);
void wire_upgrade_menus(GameParts& p);
void wire_training_menus(GameParts& p);
void wire_panels(GameParts& p);
// The upgrade markers, the prices' shortfall lines and the training orders' time and size.
void wire_next_step(GameParts& p);
// The floating changes of the counters, the toast's watch, the selection ring, the view mark.
void wire_feedback(GameParts& p);
void wire_shop(GameParts& p);
void wire_settings_panel(GameParts& p);
// The bars laid out for the screen's shape, again whenever it changes (the bars' own layout).
void wire_bar_layout(GameParts& p);
void wire_popups(GameParts& p);
// Last: every menu's overlay above whatever the wiring added to its menu, so that a running
// activity covers all of it.
void raise_overlays(GameParts& p);
// One popup at a time, in a stated order (popup_order.cpp); made after everything else.
void wire_popup_queue(GameParts& p);
// The first session's pointer over the empire (first_steps.cpp).
void build_first_steps(GameParts& p);

// What every close button does: hide its panel, hide the input blocker, and switch both camera
// controllers back on with follow factor 55 (the blocker switched them off; the menus set the
// follow factor to 0).
std::function<void()> closer(const GameParts& p, engine::PanelGroup& panel);
// What the buttons that open a screen panel do besides their own call: open it and show the
// input blocker, as the building menus do.
std::function<void()> opener(const GameParts& p, engine::PanelGroup& panel);

}  // namespace scenes
