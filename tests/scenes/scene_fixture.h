#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/ui.h"
#include "engine/world_objects.h"
#include "scenes/register_scenes.h"
#include "support/test_world.h"

namespace scenes_test {

// A headless game on the real scenes: taps go through the input routing at the point where the
// object is drawn, as a finger's would.
struct SceneWorld : testing_support::TestWorld {
    SceneWorld() { prepare(); }

    void prepare() { scenes::register_scenes(w()); }
    // A restart on the same save, opening the main menu as the application does.
    void restart() {
        reopen();
        prepare();
        open(scenes::kMainMenuScene);
    }
    void open(std::string_view scene) {
        w().load_scene(std::string(scene));
        frames(3);
    }

    engine::GameObject& at(std::string_view path) {
        engine::GameObject* o = w().find_path(path);
        if (o == nullptr) ADD_FAILURE() << "no object at " << path;
        return o != nullptr ? *o : *w().roots().front();
    }
    template <class T>
    T& get(std::string_view path) {
        T* c = at(path).get<T>();
        if (c == nullptr) {
            ADD_FAILURE() << path << " has no component of the asked kind";
            std::abort();
        }
        return *c;
    }
    bool shown(std::string_view path) { return at(path).active_in_hierarchy(); }
    const std::string& text(std::string_view path) { return get<engine::Label>(path).text(); }

    // Where the object is drawn: the centre of its screen rect, or its world position through the
    // camera that is shown.
    engine::Vec2 screen_point(std::string_view path) {
        engine::GameObject& o = at(path);
        if (engine::on_screen(o)) return engine::screen_rect(o).center();
        engine::Camera* cam = w().input().active_camera();
        if (cam == nullptr) {
            ADD_FAILURE() << "no camera shown";
            return {};
        }
        const engine::Vec3 p = o.position();
        return cam->world_to_screen({p.x, p.y}, w().screen_size());
    }
    void tap(std::string_view path) { tap_at(screen_point(path)); }
    void type(std::string_view text) {
        w().input().text_input(std::string(text));
        frames(1);
    }

    int errors() const {
        int n = 0;
        for (const auto& e : log.entries()) n += e.level == engine::LogLevel::error ? 1 : 0;
        return n;
    }
    std::string error_lines() const {
        std::string s;
        for (const auto& e : log.entries()) {
            if (e.level == engine::LogLevel::error) s += e.text + "\n";
        }
        return s;
    }
    bool panel_open(std::string_view path) { return get<engine::PanelGroup>(path).is_open(); }
};

}  // namespace scenes_test
