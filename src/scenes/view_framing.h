#pragma once

#include "engine/math.h"

namespace engine {
class Camera;
class GameObject;
class TouchCameraController;
}  // namespace engine
namespace game {
class CameraHome;
}

namespace scenes {

// The empire camera's limits for the screen it is shown on, for the empire's arrangement there
// (sideways or upright): what the view may show, its zoom range and its home. `css_per_unit` is
// the screen's (below 1 on a phone). With `go_home` the view goes home at the start's zoom: at the
// first layout (a saved view is restored after it), and when the screen has just turned to the
// other arrangement, as the place it showed stands elsewhere now.
void frame_empire(engine::Camera& cam, engine::TouchCameraController& c, game::CameraHome& home,
                  engine::Vec2 screen, float css_per_unit, bool go_home);
// The map camera's, for the map's arrangement (the land lies across a screen held sideways, and
// along one held upright): where it may go, its zoom range, and with `go_home` its start.
void frame_map(engine::Camera& cam, engine::TouchCameraController& c, engine::Vec2 screen, float css_per_unit,
               bool go_home);
// Both cameras follow the screen: made before the first frame, and again whenever it changes.
void follow_screen(engine::GameObject& camera, bool empire);

}  // namespace scenes
