#pragma once

#include <string_view>

#include "engine/preference_store.h"

namespace engine {

// Whether the game plays sound: the player's choice, kept in the save under a key of ours
// (integer 0 or 1) beside the game's keys. The front ends' switch and the settings panel share it.
inline constexpr std::string_view kMutedKey = "Settings.Muted";

bool is_muted(const PreferenceStore& store);
void toggle_muted(PreferenceStore& store);

}  // namespace engine
