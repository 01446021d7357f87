#pragma once

namespace engine {
class World;
}

namespace drawing {

class Painter;

// The keyboard's focus, drawn around the focused control's box (or the world object's tap area)
// while the keyboard is in use: a dark ring inside a light one, so that one of the two stands out
// at 3:1 or more against whatever lies around it (a cream card, an orange button, the grass, a
// dark bar).
void draw_focus_ring(Painter& p, const engine::World& world);

}  // namespace drawing
