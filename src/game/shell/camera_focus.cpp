#include "game/shell/camera_focus.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/motion_setting.h"
#include "engine/screen_shape.h"
#include "engine/world.h"
#include "game/common/scene_refs.h"
#include "game/rules/keys.h"
#include "game/shell/camera_drag.h"

namespace game {

engine::Sequence ClickedBuildingCameraFoucs::SmoothFocusOn(TroopType type) {
    // The first barracks' marker has the plain name, the others their type's name after it.
    std::string field = "emptyFocusTarget";
    if (type != TroopType::Tenkaido) field += barracks_row(type).name;
    return Glide(focusTargets[troop_index(type)], std::move(field));
}

// Straight line, constant speed; the first step runs when the caller starts the sequence. The
// marker is read once, at that start.
engine::Sequence ClickedBuildingCameraFoucs::Glide(engine::GameObject* marker, std::string field) {
    if (!require(*this, marker, "ClickedBuildingCameraFoucs", field)) return {};
    return glide_camera(game_object(), marker->position() + offset, transitionDuration);
}

engine::Sequence glide_camera(engine::GameObject& camera, engine::Vec3 target, float duration) {
    // A viewpoint past the edge of the world ends where the view still shows the world, so the
    // glide does not end with a jump back.
    if (const auto* ctl = camera.get<engine::TouchCameraController>()) target = ctl->limit(target);
    // Calm motion: the view is where the glide would end, at once.
    if (engine::motion_reduced(camera.world())) duration = 0;
    return glide_line(camera, camera.position(), target, duration);
}

engine::Sequence glide_line(engine::GameObject& camera, engine::Vec3 startPos, engine::Vec3 targetPos, float duration) {
    float elapsedTime = 0;
    while (true) {
        // Written as "not less than" so that a zero, negative or NaN duration jumps at once.
        if (!(elapsedTime < duration)) {
            camera.set_position(targetPos);
            co_return;
        }
        const float t = std::clamp(elapsedTime / duration, 0.0f, 1.0f);
        camera.set_position(startPos + (targetPos - startPos) * t);
        elapsedTime += static_cast<float>(camera.world().delta_time());
        co_await engine::next_frame();
    }
}

void CameraHome::GlideHome() { start_sequence(glide_camera(game_object(), home, transitionDuration)); }

float CameraHome::start_view_height(engine::Vec2 screen) const {
    if (!(screen.x > 0) || !(screen.y > 0)) return home_view_height;
    return std::max(home_view_height, home_width * screen.y / screen.x);
}

namespace {

// Where the player can take the camera: inside its drag bounds, when it has a controller. A saved
// position elsewhere (a damaged or hand-made save: NaN, 1e30) would leave the empire off screen
// for good, with no drag able to bring it back.
bool inside_world(const engine::GameObject& camera, engine::Vec3 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    const auto* controller = camera.get<engine::TouchCameraController>();
    if (controller == nullptr) return true;
    return p.x >= controller->bounds_min.x && p.x <= controller->bounds_max.x && p.y >= controller->bounds_min.y &&
           p.y <= controller->bounds_max.y;
}

}  // namespace

void CameraPostionSaver::on_start() {
    engine::GameObject* camera = world().find(kEmpireCameraName);
    if (camera == nullptr) return;
    const engine::Vec3 here = camera->position();
    const auto& store = world().store();
    // A view saved on the empire's other arrangement shows another place of it: the start's view.
    const bool upright = engine::is_tall(world().screen_size());
    if ((store.get_int(keys::kCamUpright, 0) != 0) != upright) {
        if (auto* cam = camera->get<engine::Camera>()) {
            if (const auto* home = camera->get<CameraHome>()) cam->view_height = home->start_view_height(world().screen_size());
        }
        return;
    }
    // The zoom first, so that the limits the position is kept in are the ones it was saved in.
    if (auto* cam = camera->get<engine::Camera>()) {
        const auto* ctl = camera->get<engine::TouchCameraController>();
        const auto* home = camera->get<CameraHome>();
        float height = home != nullptr ? home->start_view_height(world().screen_size()) : cam->view_height;
        const float saved_height = store.get_float(keys::kCamViewHeight, height);
        if (std::isfinite(saved_height) && saved_height > 0) height = saved_height;
        if (ctl != nullptr) height = std::clamp(height, ctl->min_view_height, std::max(ctl->min_view_height, ctl->max_view_height));
        cam->view_height = height;
    }
    const engine::Vec3 saved{store.get_float(keys::kCamPosX, here.x), store.get_float(keys::kCamPosY, here.y),
                             store.get_float(keys::kCamPosZ, here.z)};
    // Outside the world the whole position falls back to the start, not one axis of it.
    if (inside_world(*camera, saved)) camera->set_position(saved);
}

void CameraPostionSaver::on_quit() {
    // With no main camera shown, the position saved before stays.
    engine::GameObject* camera = world().find(kEmpireCameraName);
    if (camera == nullptr) return;
    const engine::Vec3 p = camera->position();
    auto& store = world().store();
    store.set_float(keys::kCamPosX, p.x);
    store.set_float(keys::kCamPosY, p.y);
    store.set_float(keys::kCamPosZ, p.z);
    store.set_int(keys::kCamUpright, engine::is_tall(world().screen_size()) ? 1 : 0);
    if (const auto* cam = camera->get<engine::Camera>()) store.set_float(keys::kCamViewHeight, cam->view_height);
    store.save();
}

void InputBlocker::on_frame() {
    if (missing_.check(*this, cameraController, "InputBlocker", "cameraController")) {
        cameraController->set_enabled(false);
    }
    if (missing_.check(*this, cameraController2, "InputBlocker", "cameraController2")) {
        cameraController2->set_enabled(false);
    }
}

}  // namespace game
