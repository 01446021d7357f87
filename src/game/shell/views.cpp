/*
 * Switches between the map and empire views, answers a tap with an error message, and freezes the
 * cameras' following for the shop. A switch request starts a delayed sequence and the cover
 * animation together; after the delay the sequence swaps environments and cameras, then slides the
 * bottom bar.
 */
#include "game/shell/views.h"

#include <string>

#include "engine/game_object.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/common/scene_refs.h"
#include "game/shell/camera_drag.h"

namespace game {

namespace {

// Seconds from the request, when the cover animation also starts, to the swap of the views.
constexpr double kSwitchDelay = 0.4;
constexpr float kFrozenFollow = 0;
constexpr float kNormalFollow = 55;

// The two directions of the switch: what is shown, what is logged, how the bottom bar slides.
struct ViewSwitch {
    bool map;
    std::string_view log_line;
    std::string_view bar_animation;
};

constexpr ViewSwitch kToMap{true, "SwitchedToMap", "SwitchToMap"};
constexpr ViewSwitch kToEmpire{false, "SwitchedToEpire", "SwitchToEmpire"};

}  // namespace

void SwitchToMap::SwitchToMapOrder() {
    start_sequence(SwitchToMapTimer());
    PlayCover();
}

void SwitchToMap::SwitchToEpireOrder() {
    start_sequence(SwitchToEpireTimer());
    PlayCover();
}

void SwitchToMap::PlayCover() {
    // A missing switchBG costs only the cover animation; the switch itself still runs.
    if (require(*this, switchBG, "SwitchToMap", "switchBG")) world().play_animation(*switchBG, "SwitchingAnimation");
}

engine::Sequence SwitchToMap::SwitchToMapTimer() { return SwitchTimer(true); }
engine::Sequence SwitchToMap::SwitchToEpireTimer() { return SwitchTimer(false); }

// Neither switch looks at the view shown: a request for the current view runs all its steps again.
engine::Sequence SwitchToMap::SwitchTimer(bool to_map) {
    // Refers to a constant that outlives the wait below; a reference to a caller's local could
    // dangle once the sequence is suspended.
    const ViewSwitch& to = to_map ? kToMap : kToEmpire;
    co_await engine::wait_seconds(kSwitchDelay);
    world().log().info(std::string(to.log_line));
    // Each reference is checked just before its own step, so a missing one ends the sequence with
    // the earlier steps done. Without Map_Camera, both environments have changed and Empre_Camera
    // is set, but the bar does not slide.
    if (!require(*this, Epire_Environment, "SwitchToMap", "Epire_Environment")) co_return;
    Epire_Environment->set_active(!to.map);
    if (!require(*this, Map_Environment, "SwitchToMap", "Map_Environment")) co_return;
    Map_Environment->set_active(to.map);
    if (!require(*this, Empre_Camera, "SwitchToMap", "Empre_Camera")) co_return;
    Empre_Camera->set_active(!to.map);
    if (!require(*this, Map_Camera, "SwitchToMap", "Map_Camera")) co_return;
    Map_Camera->set_active(to.map);
    if (!require(*this, ButtomButtonsHolder, "SwitchToMap", "ButtomButtonsHolder")) co_return;
    world().play_animation(*ButtomButtonsHolder, to.bar_animation);
}

void AttackOpponents::on_tap() {
    const auto dragging = camera_dragging(*this, kMapCameraName, "AttackOpponents");
    // No answer about the camera and a drag under way both drop the tap; the first must be tested
    // before the dereference.
    if (!dragging || *dragging) return;
    if (!require(*this, errorMsg, "AttackOpponents", "errorMsg")) return;
    world().play_animation(*errorMsg, "errorMsg");
    if (auto* sound = component_on<engine::AudioSource>(*this, menuButton, "AttackOpponents", "menuButton")) {
        sound->play();
    }
}

void OpeandCloseShop::CheckShop() {
    // Nothing happens outside EmpireScene. With both flags set, the factors go to 0 and then to
    // 55, so closing wins, unless freezing failed and returned first.
    if (openShop && EmpireScene && !SetFollowFactors(kFrozenFollow)) return;
    if (closeShop && EmpireScene) SetFollowFactors(kNormalFollow);
}

// Both cameras, whichever view is shown.
bool OpeandCloseShop::SetFollowFactors(float factor) {
    auto* empire = component_on<engine::TouchCameraController>(*this, EpireCamera, "OpeandCloseShop", "EpireCamera");
    if (empire == nullptr) return false;
    empire->follow_factor = factor;
    auto* map = component_on<engine::TouchCameraController>(*this, MapCamera, "OpeandCloseShop", "MapCamera");
    // The empire camera already has the new factor and keeps it; false only tells the caller that
    // the map camera was not reached.
    if (map == nullptr) return false;
    map->follow_factor = factor;
    return true;
}

}  // namespace game
