#include "game/hints/first_steps.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace game {

void FirstSteps::on_create() {
    if (pointer != nullptr) pointer->hide();
    if (arrow != nullptr) arrow_size_ = arrow->size;
    engine::PreferenceStore& store = world().store();
    bool saved = false;
    for (const Step& s : steps) saved = saved || store.has_key(s.key);
    if (saved) return;
    // Once and for all: a new game's steps are to do, a returning player's are not.
    const bool fresh = newGame ? newGame() : false;
    for (const Step& s : steps) store.set_int(s.key, fresh ? 0 : 1);
}

void FirstSteps::on_frame() {
    engine::PreferenceStore& store = world().store();
    const Step* current = nullptr;
    engine::GameObject* target = nullptr;
    for (const Step& s : steps) {
        if (store.get_int(s.key, 1) != 0) continue;
        if (s.done && s.done()) {
            // Done, with the pointer or without it: never shown again.
            store.set_int(s.key, 1);
            continue;
        }
        if (current == nullptr) {
            current = &s;
            target = s.target ? s.target() : nullptr;
        }
    }
    const bool show = target != nullptr && !(covered && covered());
    if (pointer == nullptr) return;
    if (!show) {
        pointer->hide();
        shown_for_ = 0;
        last_target_ = nullptr;
        return;
    }
    if (line != nullptr) line->set_text(current->line);
    if (target != last_target_) shown_for_ = 0;
    last_target_ = target;
    shown_for_ += world().delta_time();
    // It bobs and pulses once a second for a few seconds after it moves, so the eye finds it; then
    // it rests, and a still scene draws nothing.
    const bool pulsing = shown_for_ < kPulseSeconds;
    const float beat =
        pulsing ? static_cast<float>(0.5 - 0.5 * std::cos(shown_for_ * 2 * 3.14159265358979)) : 0.0f;
    // The line stays put (text moved by fractions of a pixel every frame would shimmer); the
    // arrow bobs under it.
    pointer->set_position(target->position() + current->lift);
    if (arrow != nullptr) {
        arrow->size = arrow_size_ * (1.0f + 0.15f * beat);
        arrow->game_object().set_local_position({0, -0.25f * beat, 0});
    }
    pointer->show();
}

}  // namespace game
