#include "game/shell/views.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "engine/world_objects.h"
#include "game/common/scene_refs.h"
#include "game/shell/camera_drag.h"

namespace game {

namespace {

constexpr double kSwitchDelay = 0.4;
constexpr float kFrozenFollow = 0;
constexpr float kNormalFollow = 55;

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
    if (require(*this, switchBG, "SwitchToMap", "switchBG")) world().play_animation(*switchBG, "SwitchingAnimation");
}

// Neither switch looks at the view shown: a request for the current view runs all its steps again.
engine::Sequence SwitchToMap::SwitchToMapTimer() {
    co_await engine::wait_seconds(kSwitchDelay);
    world().log().info("SwitchedToMap");
    if (!require(*this, Epire_Environment, "SwitchToMap", "Epire_Environment")) co_return;
    Epire_Environment->hide();
    if (!require(*this, Map_Environment, "SwitchToMap", "Map_Environment")) co_return;
    Map_Environment->show();
    if (!require(*this, Empre_Camera, "SwitchToMap", "Empre_Camera")) co_return;
    Empre_Camera->hide();
    if (!require(*this, Map_Camera, "SwitchToMap", "Map_Camera")) co_return;
    Map_Camera->show();
    if (!require(*this, ButtomButtonsHolder, "SwitchToMap", "ButtomButtonsHolder")) co_return;
    world().play_animation(*ButtomButtonsHolder, "SwitchToMap");
}

engine::Sequence SwitchToMap::SwitchToEpireTimer() {
    co_await engine::wait_seconds(kSwitchDelay);
    world().log().info("SwitchedToEpire");
    if (!require(*this, Epire_Environment, "SwitchToMap", "Epire_Environment")) co_return;
    Epire_Environment->show();
    if (!require(*this, Map_Environment, "SwitchToMap", "Map_Environment")) co_return;
    Map_Environment->hide();
    if (!require(*this, Empre_Camera, "SwitchToMap", "Empre_Camera")) co_return;
    Empre_Camera->show();
    if (!require(*this, Map_Camera, "SwitchToMap", "Map_Camera")) co_return;
    Map_Camera->hide();
    if (!require(*this, ButtomButtonsHolder, "SwitchToMap", "ButtomButtonsHolder")) co_return;
    world().play_animation(*ButtomButtonsHolder, "SwitchToEmpire");
}

void AttackOpponents::on_tap() {
    const auto dragging = camera_dragging(*this, kMapCameraName, "AttackOpponents");
    if (!dragging || *dragging) return;
    if (!require(*this, errorMsg, "AttackOpponents", "errorMsg")) return;
    world().play_animation(*errorMsg, "errorMsg");
    if (auto* sound = component_on<engine::AudioSource>(*this, menuButton, "AttackOpponents", "menuButton")) {
        sound->play();
    }
}

void OpeandCloseShop::CheckShop() {
    if (openShop && EmpireScene && !SetFollowFactors(kFrozenFollow)) return;
    if (closeShop && EmpireScene) SetFollowFactors(kNormalFollow);
}

// Both cameras, whichever view is shown.
bool OpeandCloseShop::SetFollowFactors(float factor) {
    auto* empire = component_on<engine::TouchCameraController>(*this, EpireCamera, "OpeandCloseShop", "EpireCamera");
    if (empire == nullptr) return false;
    empire->follow_factor = factor;
    auto* map = component_on<engine::TouchCameraController>(*this, MapCamera, "OpeandCloseShop", "MapCamera");
    if (map == nullptr) return false;
    map->follow_factor = factor;
    return true;
}

}  // namespace game
