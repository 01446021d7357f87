#include "drawing/tweens.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/motion_setting.h"
#include "engine/world.h"

namespace drawing {

namespace {

constexpr double kLongest = 1.6;  // seconds: no animation of ours runs longer
constexpr float kPi = 3.14159265f;

float ease_out(float u) { return 1 - (1 - u) * (1 - u) * (1 - u); }

}  // namespace

bool Tweens::evaluate(std::string_view name, double t_, Tween& out) {
    const float t = static_cast<float>(t_);
    if (t < 0) return false;
    out = Tween{};
    if (name == "WeatAddedAnimation") {
        // The counter swells and settles.
        constexpr float d = 0.35f;
        if (t > d) return false;
        out.scale = 1 + 0.25f * std::sin(kPi * t / d);
        return true;
    }
    if (name == "SwitchingAnimation") {
        // The cover fades in to opaque by 0.4 s, then out by 0.8 s.
        if (t > 0.8f) return false;
        out.alpha = t < 0.4f ? t / 0.4f : 1 - (t - 0.4f) / 0.4f;
        return true;
    }
    if (name == "errorMsg") {
        // Pops in, holds, fades out.
        if (t > 1.5f) return false;
        if (t < 0.18f) {
            const float u = t / 0.18f;
            out.scale = 0.6f + 0.5f * ease_out(u);
            out.alpha = u;
        } else if (t < 0.3f) {
            out.scale = 1.1f - 0.1f * (t - 0.18f) / 0.12f;
            out.alpha = 1;
        } else if (t < 1.2f) {
            out.alpha = 1;
        } else {
            out.alpha = 1 - (t - 1.2f) / 0.3f;
        }
        return true;
    }
    if (name == "UpgradeBurst") {
        // A ring of light over the building grows and fades: the upgrade is done.
        constexpr float d = 0.7f;
        if (t > d) return false;
        const float u = t / d;
        out.scale = 0.4f + 1.2f * ease_out(u);
        out.alpha = 0.85f * (1 - u);
        return true;
    }
    if (name == "LevelPulse") {
        // The level badge swells twice.
        constexpr float d = 0.6f;
        if (t > d) return false;
        out.scale = 1 + 0.4f * std::abs(std::sin(2 * kPi * t / d));
        return true;
    }
    if (name == "SwitchToMap" || name == "SwitchToEmpire") {
        // The bottom bar dips and slides back up into place.
        constexpr float d = 0.4f;
        if (t > d) return false;
        out.shift = {0, -90 * (1 - ease_out(t / d))};
        return true;
    }
    return false;
}

void Tweens::collect(const engine::World& world) {
    active_.clear();
    const auto& media = world.media();
    const double now = world.time();
    const bool calm = engine::motion_reduced(world);
    for (auto it = media.rbegin(); it != media.rend(); ++it) {
        if (it->time < now - kLongest) break;
        if (it->kind != engine::MediaEvent::Kind::animation || it->object == nullptr) continue;
        // The latest start of an object's animation is the one that shows.
        const bool seen = std::any_of(active_.begin(), active_.end(),
                                      [&](const Active& a) { return a.object == it->object; });
        if (seen) continue;
        Tween tw;
        if (!evaluate(it->name, now - it->time, tw)) continue;
        if (calm) {
            // Calm motion: nothing grows, swells or slides; a pulse becomes a brief dimming.
            if (tw.alpha < 0 && tw.scale != 1) tw.alpha = std::clamp(1 - 1.5f * std::abs(tw.scale - 1), 0.5f, 1.0f);
            tw.scale = 1;
            tw.shift = {};
        }
        active_.push_back({it->object, tw});
    }
}

const Tween* Tweens::find(const engine::GameObject* object) const {
    for (const Active& a : active_) {
        if (a.object == object) return &a.tween;
    }
    return nullptr;
}

}  // namespace drawing
