#pragma once

#include <optional>
#include <string_view>

#include "engine/component.h"

namespace game {

// The camera objects are looked up by name at every test: only the camera of the shown view is
// found, and a tap handler must not keep a pointer across a view switch.
inline constexpr std::string_view kEmpireCameraName = "Main Camera";
inline constexpr std::string_view kMapCameraName = "Main Camera Map";

// Whether the current touch is a drag of the named camera. Empty (and an error in the log) when
// no shown object of that name carries a touch camera controller; the caller then stops.
std::optional<bool> camera_dragging(const engine::Component& self, std::string_view camera_name,
                                    std::string_view class_name);

}  // namespace game
