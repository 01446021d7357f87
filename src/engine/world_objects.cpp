#include "engine/world_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/motion_setting.h"
#include "engine/world.h"

namespace engine {

Vec2 Collider::effective_size() const {
    if (size.x > 0 && size.y > 0) return size;
    if (const auto* s = game_object().get<Sprite>()) return s->size;
    return {1, 1};
}

Vec2 Collider::hit_size(float finger) const {
    const Vec2 s = effective_size();
    return {std::max(s.x, finger), std::max(s.y, finger)};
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

Vec3 TouchCameraController::limit(Vec3 p) const {
    if (!has_view_rect()) {
        p.x = std::clamp(p.x, bounds_min.x, bounds_max.x);
        p.y = std::clamp(p.y, bounds_min.y, bounds_max.y);
        return p;
    }
    const auto* cam = game_object().get<Camera>();
    const Vec2 screen = world().screen_size();
    if (cam == nullptr || !(screen.y > 0)) return p;
    const float h = cam->view_height;
    const float w = h * screen.x / screen.y;
    // One axis: the range of centres that keep the view over [lo, hi]; its middle when none does.
    auto fit = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2; };
    p.x = fit(p.x, view_min.x + w / 2, view_max.x - w / 2);
    p.y = fit(p.y, view_min.y - covered_bottom * h + h / 2, view_max.y + covered_top * h - h / 2);
    return p;
}

void TouchCameraController::drag_by(Vec2 world_delta) {
    if (!has_target_) target_ = game_object().position();
    target_.x -= world_delta.x;
    target_.y -= world_delta.y;
    target_ = limit(target_);
    has_target_ = true;
}

void TouchCameraController::zoom_by(float factor) {
    if (auto* cam = game_object().get<Camera>()) {
        cam->view_height = std::clamp(cam->view_height * factor, min_view_height, max_view_height);
        // A wider view may reach past the edges where the narrower one did not.
        game_object().set_position(limit(game_object().position()));
        if (has_target_) target_ = limit(target_);
    }
}

void TouchCameraController::on_frame() {
    // Whatever moved the camera (a restore, a glide), it stays over the world.
    if (has_view_rect()) game_object().set_position(limit(game_object().position()));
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
    // Calm motion: no icons fly; the counter's own pulse (a fade then) says the gain arrived.
    if (motion_reduced(world())) return;
    // Started as an animation too, so that what was started can be told (scripts, the mirror).
    world().play_animation(game_object(), "CollectFlight");
    const GameObject& src = from != nullptr ? *from : game_object();
    for (int i = 0; i < count; ++i) flights_.push_back({world().time() + i * interval, src.position()});
}

void CollectEffect::on_frame() {
    const double now = world().time();
    std::erase_if(flights_, [&](const Flight& f) { return now > f.start + flight_seconds; });
}

}  // namespace engine
