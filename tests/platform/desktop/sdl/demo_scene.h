/*
 * Fills a world given by the caller with a fixed set of objects whose places and colours a test
 * can rely on. Everything happens in the constructor: each object is created in the world, parents
 * before their children, and then given its components. The struct keeps plain pointers to the
 * objects a test may want to reach and never deletes them, so it must not be used once the world
 * is gone.
 */
#pragma once

#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

namespace platform_testing {

// A small scene for drawing tests: a camera over green ground, a golden field left of the
// centre and a red castle right of it, and a canvas with a blue top-bar card, a counter label, a
// button and a progress bar. Colours are pure enough to find in a PNG.
struct DemoScene {
    engine::GameObject* camera = nullptr;
    engine::GameObject* field = nullptr;
    engine::GameObject* castle = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* top_bar = nullptr;
    engine::GameObject* counter = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* bar = nullptr;
    engine::Label* counter_label = nullptr;

    static constexpr engine::Color kGround{0.2f, 0.6f, 0.2f, 1};
    static constexpr engine::Color kField{1.0f, 0.8f, 0.0f, 1};
    static constexpr engine::Color kCastle{0.9f, 0.1f, 0.1f, 1};
    static constexpr engine::Color kTopBar{0.1f, 0.2f, 0.9f, 1};

    explicit DemoScene(engine::World& w) {
        camera = &w.create("Main Camera");
        camera->set_local_position({0, 0, -10});
        auto& cam = camera->add<engine::Camera>();
        cam.view_height = 18;  // 40 px per unit on 720
        cam.background = kGround;
        camera->add<engine::TouchCameraController>();

        field = &w.create("WheatField");
        // At 40 px per unit, -6 lies 240 px left of the middle, and the 6 by 4 sprite covers 240
        // by 160 px.
        field->set_local_position({-6, 0, 0});
        auto& fs = field->add<engine::Sprite>();
        fs.size = {6, 4};
        fs.color = kField;
        fs.shape = engine::Shape::rect;

        castle = &w.create("Barracks");
        castle->set_local_position({6, 0, 0});
        auto& cs = castle->add<engine::Sprite>();
        cs.size = {4, 4};
        cs.color = kCastle;
        cs.shape = engine::Shape::castle;
        auto& level = w.create("Level", castle);
        level.set_local_position({0, 2.6f, 0});
        level.add<engine::Label>().set_text("Level 3");

        canvas = &w.create("Canvas");
        canvas->add<engine::Canvas>();
        top_bar = &w.create("TopBar", canvas);
        auto& tb = top_bar->add<engine::RectBox>();
        // Anchor and pivot are both the middle of the top edge and y points up, so -10 leaves a
        // gap of 10 above the card: on 1280x720 it spans x 240 to 1040 and y 640 to 710.
        tb.anchor = {0.5f, 1};
        tb.pivot = {0.5f, 1};
        tb.size = {800, 70};
        tb.anchored_position = {0, -10};
        auto& img = top_bar->add<engine::Image>();
        img.color = kTopBar;
        img.corner_radius = 16;

        counter = &w.create("WheatCounter", top_bar);
        auto& cb = counter->add<engine::RectBox>();
        cb.size = {200, 50};
        counter_label = &counter->add<engine::Label>();
        counter_label->set_text("1.25K");
        counter_label->color = {1, 1, 1, 1};

        button = &w.create("MapButton", canvas);
        auto& bb = button->add<engine::RectBox>();
        // Placed from the middle of the bottom edge: on 1280x720 it spans y 20 to 80, with its
        // centre at (640, 50).
        bb.anchor = {0.5f, 0};
        bb.pivot = {0.5f, 0};
        bb.anchored_position = {0, 20};
        bb.size = {160, 60};
        button->add<engine::Image>().color = {0.95f, 0.6f, 0.2f, 1};
        button->add<engine::Button>();
        auto& bl = w.create("Text", button);
        bl.add<engine::RectBox>().size = {160, 60};
        bl.add<engine::Label>().set_text("Map");

        bar = &w.create("Progress", canvas);
        auto& pb = bar->add<engine::RectBox>();
        pb.anchor = {0, 0};
        pb.pivot = {0, 0};
        pb.anchored_position = {20, 20};
        pb.size = {200, 20};
        auto& prog = bar->add<engine::ProgressBar>();
        // The bar has a size of its own besides its box's, so change the two together.
        prog.size = {200, 20};
        prog.fraction = 0.5f;
        prog.fill = {0, 1, 1, 1};
        prog.back = {0, 0, 0, 1};
    }
};

}  // namespace platform_testing
