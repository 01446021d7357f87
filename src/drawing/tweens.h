#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace drawing {

// What a named animation does to its object at this moment. Applied while drawing only: the
// model never changes.
struct Tween {
    float scale = 1;
    engine::Vec2 shift{};
    float alpha = -1;  // >= 0: the object shows at this opacity whatever its own alpha says
};

// The animations started by name in the last seconds, as tweens of their objects.
class Tweens {
public:
    void collect(const engine::World& world);
    // nullptr when the object has no running tween.
    const Tween* find(const engine::GameObject* object) const;
    bool empty() const { return active_.empty(); }

    // The tween of one named animation `t` seconds after it started; false once it is over (or
    // the name is not one we animate).
    static bool evaluate(std::string_view name, double t, Tween& out);

private:
    struct Active {
        const engine::GameObject* object;
        Tween tween;
    };
    std::vector<Active> active_;
};

}  // namespace drawing
