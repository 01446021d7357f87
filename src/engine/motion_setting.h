#pragma once

#include <string_view>

namespace engine {

class World;

// Whether the game calms its motion: flights, bursts and pulses become fades and the camera's
// glides jump to where they end (what the game does and when stays the same). The player's
// choice, kept in the save under a key of ours (integer 0 or 1); while the player has not chosen,
// the platform's wish (the page's prefers-reduced-motion) as a MotionDefault instance.
inline constexpr std::string_view kReduceMotionKey = "Settings.ReduceMotion";

struct MotionDefault {
    bool reduce = false;
};

bool motion_reduced(const World& world);
void toggle_reduced_motion(World& world);

}  // namespace engine
