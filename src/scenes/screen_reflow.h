#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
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

}  // namespace scenes
