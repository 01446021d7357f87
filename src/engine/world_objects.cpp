#include "engine/world_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

Vec2 Collider::effective_size() const {
    if (size.x > 0 && size.y > 0) return size;
    if (const auto* s = game_object().get<Sprite>()) return s->size;
    return {1, 1};
}

Vec2 Camera::screen_to_world(Vec2 screen, Vec2 screen_size) const {
    const float ppu = pixels_per_unit(screen_size);
    const Vec3 c = game_object().position();
    return {c.x + (screen.x - screen_size.x / 2) / ppu, c.y + (screen.y - screen_size.y / 2) / ppu};
}

Vec2 Camera::world_to_screen(Vec2 world, Vec2 screen_size) const {
    const float ppu = pixels_per_unit(screen_size);
    const Vec3 c = game_object().position();
    return {screen_size.x / 2 + (world.x - c.x) * ppu, screen_size.y / 2 + (world.y - c.y) * ppu};
}

void TouchCameraController::drag_by(Vec2 world_delta) {
    if (!has_target_) target_ = game_object().position();
    target_.x = std::clamp(target_.x - world_delta.x, bounds_min.x, bounds_max.x);
    target_.y = std::clamp(target_.y - world_delta.y, bounds_min.y, bounds_max.y);
    has_target_ = true;
}

void TouchCameraController::zoom_by(float factor) {
    if (auto* cam = game_object().get<Camera>()) {
        cam->view_height = std::clamp(cam->view_height * factor, min_view_height, max_view_height);
    }
}

void TouchCameraController::on_frame() {
    if (!has_target_) return;
    if (follow_factor <= 0) {
        has_target_ = false;
        return;
    }
    // The camera eases towards the finger; 55 catches up within a frame or two.
    const float k = std::min(1.0f, follow_factor * static_cast<float>(world().delta_time()));
    Vec3 p = game_object().position();
    Vec3 to = target_;
    to.z = p.z;
    p = p + (to - p) * k;
    if (std::abs(p.x - to.x) < 1e-3f && std::abs(p.y - to.y) < 1e-3f) {
        p = to;
        has_target_ = false;
    }
    game_object().set_position(p);
}

void AudioSource::play() { world().play_sound(game_object(), clip); }

void CollectEffect::play(int count, double interval) {
    const GameObject& src = from != nullptr ? *from : game_object();
    for (int i = 0; i < count; ++i) flights_.push_back({world().time() + i * interval, src.position()});
}

void CollectEffect::on_frame() {
    const double now = world().time();
    std::erase_if(flights_, [&](const Flight& f) { return now > f.start + flight_seconds; });
}

}  // namespace engine
