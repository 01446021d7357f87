/*
 * Reads and flips the mute choice in the store; a missing value, or one that is not an integer,
 * means not muted.
 */
#include "engine/sound_setting.h"

namespace engine {

bool is_muted(const PreferenceStore& store) {
    const StoredValue* v = store.find(kMutedKey);
    const auto* i = v != nullptr ? std::get_if<std::int32_t>(v) : nullptr;
    return i != nullptr && *i != 0;
}

void toggle_muted(PreferenceStore& store) { store.set_int(kMutedKey, is_muted(store) ? 0 : 1); }

}  // namespace engine
