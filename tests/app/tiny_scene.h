#pragma once

#include <string>

#include "app/session.h"
#include "app/temp_dir.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "engine/world_objects.h"

// A small stand-in for the game's scenes, with one of everything the runner drives: a button
// under a panel (its click pulses the counter and plays a sound), a label, a text field, a
// slider, a field in the world seen by a camera, a cover that can be laid over the field, and
// hooks that write to the save.
namespace app_testing {

// Counts taps on its field in "Taps", unless the touch was a camera drag.
struct TapCounter : engine::Component {
    void on_tap() override {
        const auto* cam = world().find("Main Camera")->get<engine::TouchCameraController>();
        if (cam->dragging()) {
            world().log().info("Field dragged");
            return;
        }
        world().store().set_int("Taps", world().store().get_int("Taps") + 1);
        world().log().info("Field tapped");
    }
};

// Writes from the application's notifications.
struct LifecycleWriter : engine::Component {
    void on_start() override { world().store().set_int("Starts", world().store().get_int("Starts") + 1); }
    void on_quit() override { world().store().set_int("QuitSeen", 1); }
    void on_pause(bool paused) override {
        if (paused) world().store().set_string("PausedAt", std::to_string(world().clock().utc_now()));
    }
};

// Keeps the manual clock's reading and the game time in the save every frame.
struct ClockWriter : engine::Component {
    void on_frame() override {
        world().store().set_string("Utc", std::to_string(world().clock().utc_now()));
        world().store().set_string("Local", std::to_string(world().clock().local_now()));
        world().store().set_float("GameTime", static_cast<float>(world().time()));
    }
};

inline engine::GameObject& box(engine::World& w, const char* name, engine::GameObject& parent, engine::Vec2 at,
                               engine::Vec2 size) {
    engine::GameObject& o = w.create(name, &parent);
    auto& r = o.add<engine::RectBox>();
    r.anchor = {0, 0};
    r.pivot = {0, 0};
    r.anchored_position = at;
    r.size = size;
    return o;
}

inline void build_menu(engine::World& w) {
    engine::GameObject& cam = w.create("Main Camera");
    cam.set_local_position({0, 0, -10});
    cam.add<engine::Camera>();
    cam.add<engine::TouchCameraController>();

    engine::GameObject& field = w.create("Field");
    field.set_local_position({0, 0, 0});
    field.add<engine::Sprite>().size = {4, 4};
    field.add<engine::Collider>();
    field.add<TapCounter>();

    engine::GameObject& hooks = w.create("Hooks");
    hooks.add<LifecycleWriter>();
    hooks.add<ClockWriter>();

    engine::GameObject& canvas = w.create("Canvas");
    canvas.add<engine::Canvas>();
    engine::GameObject& counter = box(w, "Counter", canvas, {1000, 650}, {200, 50});
    auto& label = counter.add<engine::Label>();
    label.set_text("0");

    // The left third: a panel holding the button.
    engine::GameObject& panel = box(w, "Panel", canvas, {0, 0}, {400, 720});
    panel.add<engine::Image>();
    panel.add<engine::PanelGroup>();
    engine::GameObject& button = box(w, "Button", panel, {100, 300}, {200, 80});
    button.add<engine::Image>();
    auto& b = button.add<engine::Button>();
    b.add_on_click([&w, &label, &counter, &button] {
        const int n = w.store().get_int("Clicks") + 1;
        w.store().set_int("Clicks", n);
        label.set_text(std::to_string(n));
        w.log().info("Button clicked");
        w.play_animation(counter, "Pulse");
        w.play_sound(button, "click");
    });

    engine::GameObject& name = box(w, "Name", canvas, {900, 500}, {300, 50});
    auto& f = name.add<engine::TextField>();
    f.on_value_changed.push_back([&w](const std::string& t) { w.store().set_string("Name", t); });

    engine::GameObject& volume = box(w, "Volume", canvas, {900, 100}, {300, 40});
    auto& s = volume.add<engine::Slider>();
    s.min_value = 0;
    s.max_value = 10;
    s.whole_numbers = true;
    s.on_value_changed.push_back([&w](float v) { w.store().set_float("Volume", v); });

    // Laid over the field (the screen's middle) when shown; hidden at first.
    engine::GameObject& cover = box(w, "Cover", canvas, {540, 260}, {200, 200});
    cover.add<engine::Image>();
    auto& cb = cover.add<engine::Button>();
    cb.add_on_click([&w] { w.log().info("Cover tapped"); });
    cover.hide();

    engine::GameObject& show_cover = box(w, "ShowCover", panel, {100, 100}, {200, 80});
    show_cover.add<engine::Image>();
    show_cover.add<engine::Button>().add_on_click([&cover] { cover.show(); });

    engine::GameObject& next = box(w, "Next", panel, {100, 500}, {200, 80});
    next.add<engine::Image>();
    next.add<engine::Button>().add_on_click([&w] { w.load_scene("Second"); });
}

inline void build_second(engine::World& w) {
    engine::GameObject& canvas = w.create("Canvas");
    canvas.add<engine::Canvas>();
    box(w, "Title", canvas, {0, 0}, {100, 100}).add<engine::Label>().set_text("Second");
}

inline void register_tiny_scenes(engine::World& w) {
    w.register_scene("MainMenu", build_menu);
    w.register_scene("Second", build_second);
}

inline app::SessionOptions tiny_options(const std::filesystem::path& dir = {}) {
    app::SessionOptions o;
    o.data_dir = dir;
    o.register_scenes = register_tiny_scenes;
    o.manual_clock_start = engine::ManualClock().utc_now();
    o.print_log = false;
    o.number_style = engine::NumberStyle{};
    return o;
}

}  // namespace app_testing
