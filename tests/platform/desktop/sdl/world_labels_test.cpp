// World labels stay readable and apart at every zoom the empire allows: their pills, sized as the
// drawing sizes them with DejaVu's own metrics, never run into each other.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/renderer.h"
#include "engine/ui.h"
#include "game/rules/keys.h"
#include "platform/desktop/sdl/png_file.h"
#include "platform/desktop/sdl/sdl_painter.h"
#include "scenes/scene_fixture.h"

namespace {

struct Pill {
    std::string path;
    float x0, y0, x1, y1;
};

bool apart(const Pill& a, const Pill& b) { return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0; }

TEST(WorldLabels, NeverRunIntoEachOtherAtAnyZoom) {
    for (float zoom : {10.0f, 14.0f, 18.0f, 20.5f}) {
        scenes_test::SceneWorld t;
        t.store.set_int(game::keys::kRemoveCreateUsername, 1);
        t.store.set_int(game::keys::kHasSeenMessage, 1);
        // Upgrades and orders running, so their timers show too.
        t.store.set_float(game::keys::kTotalWood, 1e6f);
        t.store.set_float(game::keys::kTotalWeat, 1e6f);
        t.open(scenes::kMainMenuScene);
        for (std::string b : {"Tenkaido", "Misaki"}) {
            t.tap("Empire/" + b);
            t.run_for(1.2, 0.05);
            t.tap("Empire/" + b + "/Buttons/UpgradeButton");
            t.tap("Canvas/" + b + "UpgradeMenu/UpgradeButton");
            t.tap("Canvas/" + b + "UpgradeMenu/CloseButton");
            t.tap("Empire/" + b);
            t.run_for(1.2, 0.05);
            t.tap("Empire/" + b + "/Buttons/TroopsButton");
            t.tap("Canvas/" + b + "TrainingMenu/TrainButton");
            t.tap("Canvas/" + b + "TrainingMenu/CloseButton");
        }
        auto& cam = t.get<engine::Camera>("Main Camera");
        t.get<engine::TouchCameraController>("Main Camera").zoom_by(zoom / cam.view_height);
        t.frames(1);

        platform::SurfacePtr surface = platform::make_frame_surface(1280, 720);
        platform::RendererPtr sdl{SDL_CreateSoftwareRenderer(surface.get())};
        platform::SdlPainter painter(sdl.get(), surface.get());
        ASSERT_TRUE(painter.text().fonts_ok());
        const float k = drawing::world_label_scale(cam);
        std::vector<Pill> pills;
        for (engine::GameObject* o : t.w().objects()) {
            const auto* l = o->get<engine::Label>();
            if (l == nullptr || engine::on_screen(*o) || !o->active_in_hierarchy() || l->text().empty()) continue;
            if (o->path().rfind("Empire/", 0) != 0) continue;
            const float size = l->font_size * k;
            const drawing::TextExtent e = painter.measure(l->text(), {static_cast<int>(std::lround(size)), l->bold});
            const engine::Vec2 c = t.screen_point(o->path());
            const float pad = size * 0.35f;
            pills.push_back({o->path(), c.x - e.w / 2.0f - pad, c.y - e.h / 2.0f - pad * 0.3f, c.x + e.w / 2.0f + pad,
                             c.y + e.h / 2.0f + pad * 0.3f});
        }
        ASSERT_GT(pills.size(), 20u);
        for (std::size_t i = 0; i < pills.size(); ++i) {
            for (std::size_t j = i + 1; j < pills.size(); ++j) {
                EXPECT_TRUE(apart(pills[i], pills[j])) << pills[i].path << " and " << pills[j].path << " at zoom " << zoom;
            }
        }
    }
}

}  // namespace
