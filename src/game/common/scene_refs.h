#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace game {

// Scene references are set by the scene builder. A missing one is a fault of the scene: it is
// reported in the log and the operation that needed it stops there.
template <class T>
bool require(const engine::Component& self, T* ref, std::string_view class_name, std::string_view field) {
    if (ref != nullptr) return true;
    self.world().log().error(std::string(class_name) + " on \"" + self.game_object().path() + "\": " +
                             std::string(field) + " is not set");
    return false;
}

// A referenced object without the component the field needs.
inline void report_missing_component(const engine::Component& self, const engine::GameObject& object,
                                     std::string_view class_name, std::string_view field) {
    self.world().log().error(std::string(class_name) + " on \"" + self.game_object().path() + "\": " +
                             std::string(field) + " (\"" + object.path() + "\") has no " +
                             "component of the expected kind");
}

// The component of type T on a referenced object; logs and returns null when either is missing.
template <class T>
T* component_on(const engine::Component& self, engine::GameObject* object, std::string_view class_name,
                std::string_view field) {
    if (!require(self, object, class_name, field)) return nullptr;
    T* c = object->get<T>();
    if (c == nullptr) report_missing_component(self, *object, class_name, field);
    return c;
}

}  // namespace game
