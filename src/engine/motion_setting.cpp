/*
 * Answers from the stored choice first, then from the MotionDefault instance, and with false when
 * there is neither.
 */
#include "engine/motion_setting.h"

#include "engine/preference_store.h"
#include "engine/world.h"

namespace engine {

bool motion_reduced(const World& world) {
    const StoredValue* v = world.store().find(kReduceMotionKey);
    // A value stored as another kind counts as no choice and falls through to the default.
    if (const auto* i = v != nullptr ? std::get_if<std::int32_t>(v) : nullptr) return *i != 0;
    const MotionDefault* d = world.instance<MotionDefault>();
    return d != nullptr && d->reduce;
}

// Stores the opposite of the answer in effect, so from then on the stored choice decides.
void toggle_reduced_motion(World& world) { world.store().set_int(kReduceMotionKey, motion_reduced(world) ? 0 : 1); }

}  // namespace engine
