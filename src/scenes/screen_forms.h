#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "scenes/layout.h"

// The two forms of the screen: cards laid out for a narrow screen (a phone held upright), and the
// empire arranged for a tall one (a phone or a tablet held upright). Each object that changes
// with the form carries both; the scene switches them as the screen turns, before the frame that
// draws it.
namespace scenes {

// Taller than wide: the empire's tall arrangement.
inline bool is_tall(engine::Vec2 screen) { return screen.y > screen.x; }
// A tall screen narrower than this many UI units takes the cards' narrow forms (a phone held
// upright is 540 wide; a tablet held upright is wider than 720). The narrow forms are sheets taller
// than the wide cards: a short screen held sideways keeps the wide ones even when a larger text
// size leaves it narrower than this.
inline constexpr float kNarrowScreenWidth = 720;
inline bool is_narrow(engine::Vec2 screen) { return screen.x > 0 && screen.x < kNarrowScreenWidth && is_tall(screen); }

// Gives a screen object a second box for a narrow screen; the box it has now stays its box on
// any other. Its canvas switches the two as the screen turns.
void narrow_box(engine::GameObject& o, const Box& narrow);
// Gives a world object a second position for a tall screen; the one it has now stays its
// position on any other.
void tall_position(engine::GameObject& o, engine::Vec3 tall);

// What switches the forms: one on the root of each object that has two (the canvas, the
// empire), made by the first of them. Objects are not destroyed while their scene runs.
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

    void on_start() override { apply(); }
    void on_frame() override { apply(); }
    void apply();

private:
    int narrow_ = -1;  // the form applied last; -1 before the first
    int tall_ = -1;
};

}  // namespace scenes
