#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"

namespace scenes {

// Lays parts of the screen out again whenever the screen changes shape (a window resized, a phone
// turned): each step gets the logical screen size, before the first frame is drawn and after.
class ScreenReflow final : public engine::Component {
public:
    std::vector<std::function<void(engine::Vec2)>> steps;

    void on_start() override { reflow(); }
    void on_frame() override { reflow(); }

private:
    void reflow();
    engine::Vec2 laid_out_{-1, -1};
};

// The reflow of `o` (a canvas, a camera): the one it has, or a new one.
inline ScreenReflow& reflow_of(engine::GameObject& o) {
    if (auto* r = o.get<ScreenReflow>()) return *r;
    return o.add<ScreenReflow>();
}

}  // namespace scenes
