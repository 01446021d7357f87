/*
 * Compares the watched value with the one kept from the frame before. A change sets the label's
 * text, colour and start time, and the same step then animates it from that start until `seconds`
 * have passed.
 */
#include "game/feedback/floating_delta.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/motion_setting.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace game {

std::string FloatingDelta::signed_text(float change, const std::string& magnitude) {
    return (change < 0 ? "\u2212" : "+") + magnitude;
}

void FloatingDelta::on_frame() {
    if (label == nullptr || !value || !text) return;
    auto* box = label->game_object().get<engine::RectBox>();
    // Taken once, before any lift is applied, so repeated runs don't creep upward.
    if (box != nullptr && !rest_known_) {
        rest_ = box->anchored_position;
        rest_known_ = true;
    }
    const float now = value();
    if (!last_) {
        last_ = now;
        label->game_object().hide();
        return;
    }
    const float change = now - *last_;
    if (std::isfinite(change) && change != 0) {
        label->set_text(signed_text(change, text(std::abs(change))));
        label->color = change > 0 ? gain : spend;
        started_ = world().time();
        label->game_object().show();
    }
    last_ = now;
    if (started_ < 0) return;
    // Half way, u = 0.5: opacity is 0.75 and the lift 0.75 of `rise`, 16.5 units of 22.
    const float u = static_cast<float>((world().time() - started_) / seconds);
    if (u >= 1) {
        started_ = -1;
        label->game_object().hide();
        return;
    }
    // Rises at once, then fades over the last two thirds.
    label->color.a = u < 1.0f / 3 ? 1.0f : 1.5f * (1 - u);
    // A backing under the text fades with it.
    if (auto* back = label->game_object().get<engine::Image>()) {
        // Read before the first fade writes to it; a later reading would already be faded.
        if (back_alpha_ < 0) back_alpha_ = back->color.a;
        back->color.a = back_alpha_ * label->color.a;
    }
    // Calm motion: it fades where it shows, without rising.
    const float lift = engine::motion_reduced(world()) ? 0 : rise * std::min(1.0f, u * 1.5f);
    if (box != nullptr) box->anchored_position = {rest_.x, rest_.y + lift};
}

}  // namespace game
