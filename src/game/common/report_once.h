#pragma once

#include <string_view>
#include <vector>

#include "game/common/scene_refs.h"

namespace game {

// Per-frame steps would report a missing scene reference sixty times a second and fill the log;
// the first report of each field is enough to find the fault in the scene.
class ReportOnce {
public:
    template <class T>
    bool check(const engine::Component& self, T* ref, std::string_view class_name, std::string_view field) {
        if (ref != nullptr) return true;
        if (first_time(field)) require(self, ref, class_name, field);
        return false;
    }

    template <class T>
    T* component_on(const engine::Component& self, engine::GameObject* object, std::string_view class_name,
                    std::string_view field) {
        if (object != nullptr) {
            if (T* c = object->get<T>()) return c;
        }
        if (first_time(field)) game::component_on<T>(self, object, class_name, field);
        return nullptr;
    }

private:
    bool first_time(std::string_view field) {
        for (std::string_view f : reported_) {
            if (f == field) return false;
        }
        reported_.push_back(field);
        return true;
    }

    std::vector<std::string_view> reported_;
};

}  // namespace game
