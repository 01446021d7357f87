#include "game/buildings/building_selection.h"

#include <string>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/common/scene_refs.h"
#include "game/shell/camera_drag.h"

// A handler that meets a missing reference reports it and stops at that step; what it did
// before stays done.
namespace game {

namespace {

constexpr float kProposedOrder = 5;

enum class Drag { no, yes, unknown };

// The empire camera is looked up at every test; unknown (and reported) when it is missing.
Drag drag_state(const engine::Component& self, std::string_view class_name) {
    const auto dragging = camera_dragging(self, kEmpireCameraName, class_name);
    if (!dragging) return Drag::unknown;
    return *dragging ? Drag::yes : Drag::no;
}

bool not_a_drag(const engine::Component& self, std::string_view class_name) {
    return drag_state(self, class_name) == Drag::no;
}

// A finger on a screen control: the tap was meant for the screen, not the building. A mouse
// click is no touch and skips this test.
bool finger_over_screen(engine::World& world) {
    return world.input().touch_count() > 0 && world.input().first_touch_over_screen_control();
}

// "building1" for the first of a numbered family of fields.
std::string numbered(std::string_view name, std::size_t k) { return std::string(name) + std::to_string(k + 1); }

bool show(const engine::Component& self, engine::GameObject* o, std::string_view class_name, std::string_view field) {
    if (!require(self, o, class_name, field)) return false;
    o->show();
    return true;
}

bool hide(const engine::Component& self, engine::GameObject* o, std::string_view class_name, std::string_view field) {
    if (!require(self, o, class_name, field)) return false;
    o->hide();
    return true;
}

bool play_sound(const engine::Component& self, engine::GameObject* o, std::string_view class_name,
                std::string_view field) {
    auto* sound = component_on<engine::AudioSource>(self, o, class_name, field);
    if (sound == nullptr) return false;
    sound->play();
    return true;
}

bool open_panel(const engine::Component& self, engine::GameObject* o, std::string_view class_name,
                std::string_view field) {
    auto* panel = component_on<engine::PanelGroup>(self, o, class_name, field);
    if (panel == nullptr) return false;
    panel->open();
    return true;
}

// A menu holds the camera still: it no longer follows drags.
bool freeze_camera(const engine::Component& self, engine::GameObject* o, std::string_view class_name) {
    auto* controller = component_on<engine::TouchCameraController>(self, o, class_name, "cameraControlling");
    if (controller == nullptr) return false;
    controller->follow_factor = 0;
    return true;
}

}  // namespace

void BarracksBuilding::on_tap() {
    // The drag flag is read again before each role; without the camera the handler stops.
    if (BuildingClick) {
        const Drag drag = drag_state(*this, row_.building_class);
        if (drag == Drag::unknown) return;
        if (drag == Drag::no && Select() == Step::stop_handler) return;
    }
    if (Upgrade) {
        const Drag drag = drag_state(*this, row_.building_class);
        if (drag == Drag::unknown) return;
        if (drag == Drag::no && !OpenUpgradeMenu()) return;
    }
    if (Troops && drag_state(*this, row_.building_class) == Drag::no) OpenTrainingMenu();
}

BarracksBuilding::Step BarracksBuilding::Select() {
    const std::string_view n = row_.building_class;
    if (finger_over_screen(world())) return Step::stop_handler;
    if (!show(*this, BuildingButtonsHolder, n, "BuildingButtonsHolder")) return Step::stop_handler;
    if (!show(*this, envieromentCollider, n, "envieromentCollider")) return Step::stop_handler;
    if (!play_sound(*this, openingSFX, n, "openingSFX")) return Step::stop_handler;
    if (!require(*this, cameraFoucs, n, "cameraFoucs")) return Step::stop_handler;
    // Run under this component: the glide ends when this barracks object is hidden.
    start_sequence(cameraFoucs->SmoothFocusOn(row_.type));
    for (std::size_t k = 0; k < otherButtons.size(); ++k) {
        if (!hide(*this, otherButtons[k], n, numbered("building", k))) return Step::stop_handler;
    }
    return Step::next;
}

bool BarracksBuilding::OpenUpgradeMenu() {
    const std::string_view n = row_.building_class;
    return open_panel(*this, Tenkaido_upgrade_menu, n, "Tenkaido_upgrade_menu") &&
           freeze_camera(*this, cameraControlling, n) && play_sound(*this, menuButton, n, "menuButton") &&
           hide(*this, BuildingButtonsHolder, n, "BuildingButtonsHolder") &&
           show(*this, inputBlocker, n, "inputBlocker");
}

bool BarracksBuilding::OpenTrainingMenu() {
    const std::string_view n = row_.building_class;
    if (!open_panel(*this, Tenkaido_barracks_menu, n, "Tenkaido_barracks_menu")) return false;
    if (!freeze_camera(*this, cameraControlling, n)) return false;
    if (!play_sound(*this, menuButton, n, "menuButton")) return false;
    BarracksManager* manager = manager_of(*Tenkaido_barracks_menu, row_.type);
    if (manager == nullptr) {
        world().log().error(std::string(n) + " on \"" + game_object().path() + "\": Tenkaido_barracks_menu (\"" +
                            Tenkaido_barracks_menu->path() + "\") has no " +
                            std::string(manager_class_name(row_.type)));
        return false;
    }
    // An idle barracks proposes 5 troops; a running or restored order keeps its size.
    if (manager->Training == 0) manager->Training = kProposedOrder;
    return hide(*this, BuildingButtonsHolder, n, "BuildingButtonsHolder") &&
           show(*this, inputBlocker, n, "inputBlocker");
}

void EnviromentCollider::on_tap() {
    constexpr std::string_view n = "EnviromentCollider";
    if (!not_a_drag(*this, n)) return;
    for (TroopType type : kTroopTypes) {
        const std::string field = std::string(barracks_row(type).name) + "BuildingButtons";
        if (!hide(*this, buildingButtons[troop_index(type)], n, field)) return;
    }
    game_object().hide();
}

void OpenWheatBuilding::on_tap() {
    constexpr std::string_view n = "OpenWheatBuilding";
    if (!not_a_drag(*this, n)) return;
    if (finger_over_screen(world())) return;
    if (!open_panel(*this, Wheat_upgrade_menu, n, "Wheat_upgrade_menu")) return;
    if (!freeze_camera(*this, cameraControlling, n)) return;
    if (!play_sound(*this, menuButton, n, "menuButton")) return;
    if (!show(*this, inputBlocker, n, "inputBlocker")) return;
    for (std::size_t k = 0; k < barracksButtons.size(); ++k) {
        if (!hide(*this, barracksButtons[k], n, numbered("building", k))) return;
    }
}

}  // namespace game
