#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace drawing_testing {

// A small screen to draw: a camera, and on the canvas a blue card 400x300 with a title on it.
struct CardScene {
    engine::GameObject* camera = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* card = nullptr;
    engine::Label* title = nullptr;
};

inline CardScene card_scene(engine::World& w, const std::string& title) {
    CardScene s;
    s.camera = &w.create("Main Camera");
    s.camera->add<engine::Camera>();
    s.canvas = &w.create("Canvas");
    s.canvas->add<engine::Canvas>();
    s.card = &w.create("Card", s.canvas);
    s.card->add<engine::RectBox>().size = {400, 300};
    s.card->add<engine::Image>().color = {0.1f, 0.2f, 0.9f, 1};
    engine::GameObject& text = w.create("Title", s.card);
    text.add<engine::RectBox>().size = {300, 50};
    s.title = &text.add<engine::Label>();
    s.title->set_text(title);
    return s;
}

}  // namespace drawing_testing
