#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/screen_shape.h"
#include "scenes/layout.h"

// The two forms of the screen: cards laid out for a narrow screen (a phone held upright), and the
// empire arranged for a tall one (a phone or a tablet held upright). Each object that changes
// with the form carries both; the scene switches them as the screen turns, before the frame that
// draws it.
namespace scenes {

using engine::is_narrow;
using engine::is_tall;
using engine::kNarrowScreenWidth;

// Gives a screen object a second box for a narrow screen; the box it has now stays its box on
// any other. Its canvas switches the two as the screen turns.
void narrow_box(engine::GameObject& o, const Box& narrow);
// Gives a world object a second position for a tall screen; the one it has now stays its
// position on any other.
void tall_position(engine::GameObject& o, engine::Vec3 tall);
// Calls `turn` with the form the screen takes (true: tall) before the first frame and whenever
// the screen turns, for what is more than a position (a sprite's size).
void when_turned(engine::GameObject& o, std::function<void(bool tall)> turn);

// What switches the forms: one in each scene, on a root of its own named kScreenFormsName, made by
// the first object that has two. Objects are not destroyed while their scene runs.
inline constexpr std::string_view kScreenFormsName = "ScreenForms";
class ScreenForms final : public engine::Component {
public:
    struct Boxes {
        engine::GameObject* object;
        Box wide;
        Box narrow;
    };
    struct Positions {
        engine::GameObject* object;
        engine::Vec3 wide;
        engine::Vec3 tall;
    };
    std::vector<Boxes> boxes;
    std::vector<Positions> positions;
    std::vector<std::function<void(bool tall)>> turns;

    void on_start() override { apply(); }
    void on_frame() override { apply(); }
    void apply();

private:
    int narrow_ = -1;  // the form applied last; -1 before the first
    int tall_ = -1;
};

}  // namespace scenes
