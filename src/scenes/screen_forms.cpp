#include "scenes/screen_forms.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace scenes {

namespace {

// One for the scene, on a root of its own that is always shown (the map's root is hidden while
// the empire shows, and its objects turn all the same).
ScreenForms& forms_of(engine::GameObject& o) {
    engine::World& w = o.world();
    for (engine::GameObject* root : w.roots()) {
        if (auto* f = root->get<ScreenForms>(); f != nullptr && !root->destroyed()) return *f;
    }
    return w.create(std::string(kScreenFormsName)).add<ScreenForms>();
}

}  // namespace

void narrow_box(engine::GameObject& o, const Box& narrow) {
    const auto* r = o.get<engine::RectBox>();
    forms_of(o).boxes.push_back({&o, r != nullptr ? box_of(*r) : Box{}, narrow});
}

void tall_position(engine::GameObject& o, engine::Vec3 tall) {
    forms_of(o).positions.push_back({&o, o.local_position(), tall});
}

void when_turned(engine::GameObject& o, std::function<void(bool tall)> turn) {
    forms_of(o).turns.push_back(std::move(turn));
}

void ScreenForms::apply() {
    const engine::Vec2 screen = world().screen_size();
    const int narrow = is_narrow(screen) ? 1 : 0;
    const int tall = is_tall(screen) ? 1 : 0;
    if (narrow != narrow_) {
        narrow_ = narrow;
        for (const Boxes& b : boxes) set_box(*b.object, narrow != 0 ? b.narrow : b.wide);
    }
    if (tall != tall_) {
        tall_ = tall;
        for (const Positions& p : positions) p.object->set_local_position(tall != 0 ? p.tall : p.wide);
        for (const auto& turn : turns) turn(tall != 0);
    }
}

}  // namespace scenes
