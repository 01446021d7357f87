/*
 * Finds a camera by name in the calling component's world and passes on its controller's drag
 * state, or an empty result.
 */
#include "game/shell/camera_drag.h"

#include <string>

#include "engine/game_object.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace game {

std::optional<bool> camera_dragging(const engine::Component& self, std::string_view camera_name,
                                    std::string_view class_name) {
    engine::GameObject* camera = self.world().find(camera_name);
    auto* controller = camera != nullptr ? camera->get<engine::TouchCameraController>() : nullptr;
    if (controller == nullptr) {
        self.world().log().error(std::string(class_name) + " on \"" + self.game_object().path() +
                                 "\": no shown \"" + std::string(camera_name) +
                                 "\" with a touch camera controller");
        // Empty is not false: an optional holding false still tests as true, so callers check for
        // a value first, then read it.
        return std::nullopt;
    }
    return controller->dragging();
}

}  // namespace game
