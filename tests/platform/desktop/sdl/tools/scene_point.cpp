// Prints where a screen object of the main menu is, in pixels of a 1280x720 window (x right, y
// down), so the window test clicks the Skip button wherever the scene puts it.
//   scene_point Canvas/NamePanel/SkipButton   ->   520 565
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui.h"
#include "scenes/register_scenes.h"
#include "support/test_world.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scene_point PATH\n");
        return 2;
    }
    testing_support::TestWorld t;
    scenes::register_scenes(t.w());
    t.w().load_scene(std::string(scenes::kMainMenuScene));
    t.frames(2);
    const engine::GameObject* o = t.w().find_path(argv[1]);
    if (o == nullptr || !engine::on_screen(*o)) {
        std::fprintf(stderr, "scene_point: no screen object %s\n", argv[1]);
        return 1;
    }
    const engine::Vec2 c = engine::screen_rect(*o).center();
    const engine::Vec2 size = t.w().screen_size();
    std::printf("%ld %ld\n", std::lround(c.x * 1280 / size.x), std::lround((size.y - c.y) * 720 / size.y));
    return 0;
}
