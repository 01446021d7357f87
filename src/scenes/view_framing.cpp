/*
 * Sets how far the camera may travel and zoom on the current screen, for the empire and for the
 * map. follow_screen adds a step to the camera's ScreenReflow that measures a unit in CSS pixels,
 * calls the framing for its scene and remembers whether the screen was upright. The view therefore
 * goes home on the step's first run and whenever the screen turns, while a plain resize renews the
 * limits and clamps the zoom.
 */
#include "scenes/view_framing.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/screen_shape.h"
#include "engine/world_objects.h"
#include "game/shell/camera_focus.h"
#include "scenes/scene_data.h"
#include "scenes/screen_reflow.h"

namespace scenes {

void frame_empire(engine::Camera& cam, engine::TouchCameraController& c, game::CameraHome& home,
                  engine::Vec2 screen, float css_per_unit, bool go_home) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes, before the divisions by the width.
    if (!(screen.x > 0) || !(screen.y > 0)) return;
    const bool tall = engine::is_tall(screen);
    const data::Arrangement& a = tall ? data::kTall : data::kWide;
    c.view_min = a.view_min;
    c.view_max = a.view_max;
    // At the widest the meadow's whole width shows (on a 16:9 screen sideways, its height too).
    float widest = (a.view_max.x - a.view_min.x) * screen.y / screen.x;
    if (!tall) widest = std::max(widest, data::kEmpireWidestView);
    if (css_per_unit > 0) widest = std::min(widest, screen.y / data::readable_world_unit(css_per_unit));
    const float closest = std::max(data::kEmpireClosestView, data::kEmpireClosestWidth * screen.y / screen.x);
    // std::clamp needs its lower limit no higher than its upper one. If readability caps the
    // widest view at 9 while the closest would be 10, both limits become 9.
    c.min_view_height = std::min(closest, widest);
    c.max_view_height = widest;
    home.home = a.home;
    home.home_width = a.home_width;
    home.home_view_height = a.home_view_height;
    if (go_home) {
        c.game_object().set_position(a.home);
        cam.view_height = home.start_view_height(screen);
    }
    // The zoom within the new limits; the position is kept inside them by the controller's own
    // step, once the bars are laid out on this screen too.
    cam.view_height = std::clamp(cam.view_height, c.min_view_height, c.max_view_height);
}

void frame_map(engine::Camera& cam, engine::TouchCameraController& c, engine::Vec2 screen, float css_per_unit,
               bool go_home) {
    if (!(screen.x > 0) || !(screen.y > 0)) return;
    const bool tall = engine::is_tall(screen);
    // Upright the two axes change places: a land of 30 by 20 is framed as 20 by 30, and the widest
    // view then starts from 30 + 2.
    const engine::Vec2 land = tall ? engine::Vec2{data::kMapLand.y, data::kMapLand.x} : data::kMapLand;
    const engine::Vec2 reach = tall ? engine::Vec2{data::kMapReach.y, data::kMapReach.x} : data::kMapReach;
    c.bounds_min = {-reach.x, -reach.y};
    c.bounds_max = reach;
    float widest = tall ? land.y + 2 : data::kMapWidestView;
    if (css_per_unit > 0) widest = std::min(widest, screen.y / data::readable_world_unit(css_per_unit));
    c.min_view_height = std::min(data::kMapClosestView, widest);
    c.max_view_height = widest;
    if (go_home) {
        c.game_object().set_position({0, 0, -10});
        // Sideways the start's zoom; upright the land's width across.
        cam.view_height = tall ? land.x * screen.y / screen.x : data::kMapStartView;
    }
    cam.view_height = std::clamp(cam.view_height, c.min_view_height, c.max_view_height);
}

void follow_screen(engine::GameObject& camera, bool empire) {
    auto* cam = camera.get<engine::Camera>();
    auto* c = camera.get<engine::TouchCameraController>();
    auto* home = camera.get<game::CameraHome>();
    auto& reflow = camera.add<ScreenReflow>();
    // upright starts at -1, which matches neither 0 nor 1, so the first run goes home; mutable
    // lets the closure keep it between runs. The camera and its controller are dereferenced
    // unchecked, so both must already be on the object.
    reflow.steps.push_back([cam, c, home, empire, upright = -1](engine::Vec2 screen) mutable {
        const engine::Vec2 css = c->world().css_size();
        const float css_per_unit = screen.x > 0 && css.x > 0 ? css.x / screen.x : 1.0f;
        const int now = engine::is_tall(screen) ? 1 : 0;
        if (empire && home != nullptr) {
            frame_empire(*cam, *c, *home, screen, css_per_unit, upright != now);
        } else {
            frame_map(*cam, *c, screen, css_per_unit, upright != now);
        }
        upright = now;
    });
}

}  // namespace scenes
