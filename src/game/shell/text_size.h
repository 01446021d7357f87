#pragma once

#include <string>

#include "engine/component.h"

namespace engine {
class World;
}

namespace game {

// The player's text size: 100%, 125% or 150% of the screen's own, kept in the save. Larger text
// is a larger UI unit (engine/screen_shape.h), so the bars, cards and their buttons grow with it,
// as a page zoomed in would.
inline constexpr int kTextSizes[] = {100, 125, 150};

// The saved text size in percent; 100 when it is none of kTextSizes.
int saved_text_size(const engine::World& world);
// The next size after the saved one (150 goes back to 100): saved and applied at once.
void next_text_size(engine::World& world);
// "Text size: 125%"
std::string text_size_caption(const engine::World& world);

// On a scene's first object: the saved text size applied before the scene's first frame.
class TextSizeSetting final : public engine::Component {
public:
    void on_create() override;
};

}  // namespace game
