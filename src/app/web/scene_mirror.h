#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}
namespace drawing {
struct Viewport;
}

namespace platform::web {

// What the page shows a screen reader beside the canvas (web/host/mirror.js): the controls a tap
// can reach now, as the keyboard's focus finds them, each named by its own text and placed over
// its box in CSS pixels of the canvas; the panels open (dialogs) and the lists in them; and what
// the game shows for a moment (engine::Announced), to be said in the page's live region.
class SceneMirror {
public:
    // Looks again at the scene (on a frame whose picture changed: what is not drawn differently
    // has not changed for a listener either). True when the description changed.
    bool look(engine::World& world, const drawing::Viewport& css_view);
    // Only what the game shows for a moment, for frames run without looking (game time run at
    // once in tests): nothing said is missed.
    void listen(engine::World& world);

    // Bumped at each change of the description.
    std::uint32_t version() const { return version_; }
    // {"items": [...], "focus": path or null, "said": [...]}: the said texts are those since the
    // description was last taken, and are taken with it.
    std::string take();

private:
    std::string controls_;
    std::vector<std::string> said_;
    std::uint32_t version_ = 0;
};

}  // namespace platform::web
