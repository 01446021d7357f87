#include "scenes/game_scene.h"

#include <algorithm>

#include "engine/screen_shape.h"
#include "engine/ui.h"
#include "engine/world_objects.h"
#include "game/inventory/inventory.h"
#include "game/report/play_time.h"
#include "game/rewards/reward_system.h"
#include "game/shell/camera_focus.h"
#include "game/shell/screen_utilities.h"
#include "game/shell/text_size.h"
#include "scenes/view_framing.h"
#include "scenes/game_parts.h"
#include "scenes/key_shortcuts.h"
#include "scenes/layout.h"
#include "scenes/player_notice_panel.h"
#include "scenes/scene_data.h"
#include "scenes/screen_reflow.h"
#include "scenes/style.h"

namespace scenes {

namespace {

engine::GameObject& sound(engine::World& w, engine::GameObject& parent, std::string name, std::string clip) {
    engine::GameObject& o = w.create(std::move(name), &parent);
    o.add<engine::AudioSource>().clip = std::move(clip);
    return o;
}

// A view's camera: what it shows around it, how far it pans and how far out it zooms.
struct ViewCamera {
    std::string name;
    engine::Color background;
    engine::Vec2 bounds_min;
    engine::Vec2 bounds_max;
    float max_view_height;
};

engine::GameObject& view_camera(engine::World& w, const ViewCamera& v, engine::TouchCameraController*& controller) {
    engine::GameObject& o = w.create(v.name);
    o.set_position({0, 0, -10});
    auto& cam = o.add<engine::Camera>();
    cam.view_height = 18;
    cam.background = v.background;
    controller = &o.add<engine::TouchCameraController>();
    controller->follow_factor = data::kNormalFollowFactor;
    controller->bounds_min = v.bounds_min;
    controller->bounds_max = v.bounds_max;
    controller->min_view_height = 9;
    controller->max_view_height = v.max_view_height;
    return o;
}

}  // namespace

// The objects that have no place of their own on the screen or in a view: the inventory, the
// reward system, the frame-rate cap, the first-run message's logic and the sounds. They come
// first, so the inventory is registered before the inventory screen's creation reads it.
void build_systems(GameParts& p) {
    engine::World& w = *p.world;
    p.systems = &w.create("Systems");
    p.systems->add<game::TextSizeSetting>();
    p.systems->add<game::Inventory>();
    p.systems->add<game::RewardSystem>();
    p.systems->add<game::FPSLimit>().targetFrameRate = data::kTargetFrameRate;
    p.systems->add<game::ImportantMsg>();
    p.systems->add<game::PlayTime>();

    engine::GameObject& audio = w.create("Audio", p.systems);
    p.sounds.click = &sound(w, audio, "MenuClick", "click");
    p.sounds.select = &sound(w, audio, "BuildingSelected", "select");
    p.sounds.harvest_wheat = &sound(w, audio, "HarvestWheat", "harvest");
    p.sounds.harvest_wood = &sound(w, audio, "HarvestWood", "harvest");
    p.sounds.upgrade = &sound(w, audio, "UpgradeComplete", "upgrade");
    p.sounds.error = &sound(w, audio, "ErrorClick", "error");
}

void build_cameras(GameParts& p) {
    engine::World& w = *p.world;
    p.empire_camera = &view_camera(w, {"Main Camera", style::kGround, {-15, -10}, {15, 10}, 28}, p.empire_controller);
    // The view stays over the meadow with a small margin; at the widest zoom the whole empire fits
    // between the bars, at the closest a barracks fills about a third of the screen's height. The
    // limits follow the screen and the empire's arrangement on it (empire_framing.h); laid out
    // before the saver restores the zoom, so a zoom saved on this screen is kept.
    p.empire_camera->add<game::ClickedBuildingCameraFoucs>();
    auto& home = p.empire_camera->add<game::CameraHome>();
    follow_screen(*p.empire_camera, true);
    p.empire_camera->add<game::CameraPostionSaver>();
    // The map's camera is shown only with the map view.
    p.map_camera = &view_camera(w, {"Main Camera Map", style::kSea, {-data::kMapReach.x, -data::kMapReach.y}, data::kMapReach,
                                    data::kMapWidestView}, p.map_controller);
    follow_screen(*p.map_camera, false);
    p.map_camera->hide();
}

// The full-screen cover of a view switch, above everything else. See-through at rest and never
// catching touches; the front end fades it in and out on "SwitchingAnimation".
void build_cover(GameParts& p) {
    engine::Image& cover = ui_card(*p.world, *p.canvas, "SwitchCover", fill(), style::kCover, 0);
    cover.raycast_target = false;
    p.switch_cover = &cover.game_object();
}

std::function<void()> closer(const GameParts& p, engine::PanelGroup& panel) {
    engine::GameObject* blocker = p.input_blocker;
    engine::TouchCameraController* a = p.empire_controller;
    engine::TouchCameraController* b = p.map_controller;
    engine::PanelGroup* group = &panel;
    return [group, blocker, a, b] {
        group->close();
        if (blocker != nullptr) blocker->hide();
        for (engine::TouchCameraController* c : {a, b}) {
            if (c == nullptr) continue;
            c->set_enabled(true);
            c->follow_factor = data::kNormalFollowFactor;
        }
    };
}

std::function<void()> opener(const GameParts& p, engine::PanelGroup& panel) {
    engine::GameObject* blocker = p.input_blocker;
    engine::PanelGroup* group = &panel;
    return [group, blocker] {
        group->open();
        if (blocker != nullptr) blocker->show();
    };
}

void build_game_scene(engine::World& w) {
    GameParts p;
    p.world = &w;
    build_systems(p);
    build_cameras(p);
    build_empire_view(p);
    build_map_view(p);

    p.canvas = &w.create("Canvas");
    p.canvas->add<engine::Canvas>();
    build_hud(p);
    build_upgrade_menus(p);
    build_training_menus(p);
    build_leaderboard_panel(p);
    build_inventory_panel(p);
    build_shop_panel(p);
    build_settings_panel(p);
    build_settings_files(p);
    build_import_question(p);
    build_statistics_panel(p);
    build_popups(p);
    build_toast(p);
    build_away_report(p);
    build_player_notice(w, *p.canvas);
    build_cover(p);

    wire_systems(p);
    wire_empire_view(p);
    wire_map_view(p);
    wire_hud(p);
    wire_training_menus(p);
    wire_popups(p);  // the trackers, which the upgrade countdowns tell
    wire_upgrade_menus(p);
    wire_panels(p);
    wire_settings_panel(p);
    wire_next_step(p);
    wire_feedback(p);
    add_key_shortcuts(w);
    wire_bar_layout(p);
    build_first_steps(p);
    wire_statistics(p);
    raise_overlays(p);
    wire_popup_queue(p);
}

// The first-run message, the reward system's badge and the camera glide's markers.
void wire_systems(GameParts& p) {
    auto* msg = p.systems->get<game::ImportantMsg>();
    msg->messagePanel = p.welcome_message;
    msg->cameraObj = p.empire_camera;
    msg->inputeBlocker = p.message_blocker;
    msg->okButton = p.welcome_ok;

    p.systems->get<game::RewardSystem>()->badgeCounter = p.top_inventory_button;

    auto* focus = p.empire_camera->get<game::ClickedBuildingCameraFoucs>();
    for (game::TroopType type : game::kTroopTypes) focus->focusTargets[game::troop_index(type)] = barracks_of(p, type).focus_marker;
}

}  // namespace scenes
