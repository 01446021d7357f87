#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/screen_shape.h"
#include "engine/world_objects.h"
#include "game/rules/keys.h"
#include "scene_fixture.h"
#include "scenes/scene_data.h"

// The empire camera keeps the empire in view: panning stops at the edges at every zoom, the zoom
// has limits, a glide to a barracks ends with all of it between the bars, the Empire button glides
// home.
namespace scenes_test {
namespace {

namespace keys = game::keys;

constexpr float kTopBar = 64, kBottomBar = 84;
// How far beyond the meadow a view may reach.
constexpr float kMargin = 2.0f;
constexpr float kZooms[] = {10, 14, 18, 20.5f, scenes::data::kEmpireWidestView};

struct Empire : SceneWorld {
    Empire() {
        store.set_int(keys::kRemoveCreateUsername, 1);
        store.set_int(keys::kHasSeenMessage, 1);
        open(scenes::kMainMenuScene);
    }
    engine::GameObject& camera() { return at("Main Camera"); }
    engine::Camera& cam() { return *camera().get<engine::Camera>(); }
    engine::TouchCameraController& ctl() { return *camera().get<engine::TouchCameraController>(); }
    void zoom_to(float h) {
        ctl().zoom_by(h / cam().view_height);
        frames(1);
    }
    // The world rect seen between the bars.
    struct Seen {
        float left, right, bottom, top;
    };
    // The meadow as the scene lays it: the limits follow it, wherever it reaches.
    Seen meadow() {
        const engine::Vec3 c = at("Empire/Meadow").position();
        const engine::Vec2 s = get<engine::Sprite>("Empire/Meadow").size;
        return {c.x - s.x / 2, c.x + s.x / 2, c.y - s.y / 2, c.y + s.y / 2};
    }
    Seen seen() {
        const engine::Vec3 p = camera().position();
        const float h = cam().view_height, w = h * 1280.0f / 720.0f;
        return {p.x - w / 2, p.x + w / 2, p.y - h / 2 + h * kBottomBar / 720, p.y + h / 2 - h * kTopBar / 720};
    }
    // A world sprite's rect on the screen.
    engine::ScreenRect on_screen(std::string_view path) {
        engine::GameObject& o = at(path);
        const float ppu = cam().pixels_per_unit(w().screen_size());
        const engine::Vec2 c = screen_point(path);
        const engine::Vec2 s = o.get<engine::Sprite>()->size;
        return {c.x - s.x * ppu / 2, c.y - s.y * ppu / 2, s.x * ppu, s.y * ppu};
    }
};

TEST(CameraView, ZoomStopsAtItsLimits) {
    Empire g;
    g.ctl().drag_by({-6, 3});
    g.run_for(0.5);
    g.ctl().zoom_by(100);
    EXPECT_GT(g.cam().view_height, 20.5f);
    EXPECT_FLOAT_EQ(g.cam().view_height, scenes::data::kEmpireWidestView);
    // Everything of the empire between the bars at the widest, wherever the view was: the meadow,
    // and all that stands on it.
    std::vector<std::string> parts = {"Empire/Meadow", "Empire/WheatField/Soil", "Empire/WoodField/Soil",
                                      "Empire/Tenkaido", "Empire/Shirotso", "Empire/Misaki", "Empire/Azurong",
                                      "Empire/WheatBuilding", "Empire/WoodBuilding"};
    for (const engine::GameObject* tree : g.at("Empire/Trees").children()) parts.push_back(tree->path());
    for (const std::string& part : parts) {
        const engine::ScreenRect r = g.on_screen(part);
        EXPECT_GE(r.x, 0) << part;
        EXPECT_LE(r.x + r.w, 1280) << part;
        EXPECT_GE(r.y, kBottomBar) << part;
        EXPECT_LE(r.y + r.h, 720 - kTopBar) << part;
    }
    g.ctl().zoom_by(0.001f);
    EXPECT_FLOAT_EQ(g.cam().view_height, 10);
}

TEST(CameraView, PanningReachesTheEdgesAndStopsThereAtEveryZoom) {
    const engine::Vec2 pulls[] = {{-500, 0}, {500, 0}, {0, -500}, {0, 500}, {400, 400}, {-400, -400}};
    for (float zoom : kZooms) {
        for (engine::Vec2 pull : pulls) {
            Empire g;
            g.zoom_to(zoom);
            g.ctl().drag_by(pull);
            g.run_for(0.5);
            const auto s = g.seen();
            const auto m = g.meadow();
            const std::string at = "zoom " + std::to_string(zoom) + " pull " + std::to_string(pull.x) + "," +
                                   std::to_string(pull.y);
            // Within the margin of the meadow; a view wider (or higher) than that stays on its middle.
            auto within = [&](float lo, float hi, float m_lo, float m_hi, const char* axis) {
                if (hi - lo > m_hi - m_lo + 2 * kMargin) {
                    EXPECT_NEAR((lo + hi) / 2, (m_lo + m_hi) / 2, 1.0f) << axis << " " << at;
                } else {
                    EXPECT_GE(lo, m_lo - kMargin) << axis << " " << at;
                    EXPECT_LE(hi, m_hi + kMargin) << axis << " " << at;
                }
            };
            within(s.left, s.right, m.left, m.right, "x");
            within(s.bottom, s.top, m.bottom, m.top, "y");
            // And every edge of the meadow is in reach: the whole empire can be seen.
            if (pull.x < 0) EXPECT_GE(s.right, m.right) << at;
            if (pull.x > 0) EXPECT_LE(s.left, m.left) << at;
            if (pull.y < 0) EXPECT_GE(s.top, m.top) << at;
            if (pull.y > 0) EXPECT_LE(s.bottom, m.bottom) << at;
        }
    }
}

TEST(CameraView, ARestoredPositionPastTheEdgeComesBack) {
    Empire g;
    g.store.set_float(keys::kCamPosX, 400);
    g.store.set_float(keys::kCamPosY, -90);
    g.restart();
    g.frames(2);
    EXPECT_LE(g.seen().right, g.meadow().right + kMargin);
    EXPECT_GE(g.seen().bottom, g.meadow().bottom - kMargin);
}

TEST(CameraView, AGlideEndsWithTheWholeBarracksBetweenTheBars) {
    for (float zoom : kZooms) {
        for (std::string name : {"Tenkaido", "Shirotso", "Misaki", "Azurong"}) {
            Empire g;
            g.zoom_to(zoom);
            g.tap("Empire/" + name);
            g.run_for(1.2, 0.05);
            ASSERT_TRUE(g.shown("Empire/" + name + "/Buttons")) << name << " at " << zoom;
            for (std::string part : {"", "/Level", "/Buttons/UpgradeButton", "/Buttons/TroopsButton"}) {
                const engine::ScreenRect r = g.on_screen("Empire/" + name + part);
                const std::string what = name + part + " at zoom " + std::to_string(zoom);
                EXPECT_GE(r.x, 0) << what;
                EXPECT_LE(r.x + r.w, 1280) << what;
                EXPECT_GE(r.y, kBottomBar) << what;
                EXPECT_LE(r.y + r.h, 720 - kTopBar) << what;
            }
        }
    }
}

TEST(CameraView, AnUpgradeTimerNeverCoversTheLevelBadgeOrTheMarker) {
    Empire g;
    for (std::string b : {"Tenkaido", "Shirotso", "Misaki", "Azurong", "WheatBuilding", "WoodBuilding"}) {
        const engine::ScreenRect timer = g.on_screen("Empire/" + b + "/UpgradeTimer/Back");
        for (std::string other : {"/Level", "/UpgradeHint"}) {
            const engine::ScreenRect r = g.on_screen("Empire/" + b + other);
            EXPECT_TRUE(r.y + r.h <= timer.y || r.x + r.w <= timer.x || r.x >= timer.x + timer.w) << b << other;
        }
    }
}

TEST(CameraView, TheEmpireButtonGlidesHome) {
    Empire g;
    g.ctl().drag_by({-6, 3});
    g.run_for(0.5);
    ASSERT_GT(g.camera().position().x, 0.5f);
    g.tap("Canvas/BottomBar/EmpireButton");
    g.run_for(1.2, 0.05);
    EXPECT_NEAR(g.camera().position().x, scenes::data::kWide.home.x, 1e-4);
    EXPECT_NEAR(g.camera().position().y, scenes::data::kWide.home.y, 1e-4);
    EXPECT_TRUE(g.shown("Empire"));
}

// A phone turned upright mid-game: the empire stands in its upright arrangement, the map turns,
// the cards take their narrow forms, the view goes home with the zoom for the new screen, and all
// of it back when turned again. A
// view saved upright is not restored sideways, where it would show another place.
TEST(CameraView, TurningTheScreenRearrangesTheEmpireAndTheMap) {
    namespace data = scenes::data;
    Empire g;
    g.ctl().drag_by({-6, 3});
    g.run_for(0.5);
    const struct {
        float w, h;
        const std::array<engine::Vec3, 10>& slots;
        const data::Arrangement& a;
    } turns[] = {{390, 844, data::kTallSlots, data::kTall}, {844, 390, data::kSlots, data::kWide},
                 {820, 1180, data::kTallSlots, data::kTall}, {1280, 720, data::kSlots, data::kWide}};
    for (const auto& t : turns) {
        SCOPED_TRACE(std::to_string(t.w) + "x" + std::to_string(t.h));
        engine::apply_shape(g.w(), t.w, t.h);
        g.frames(2);
        EXPECT_NEAR(g.at("Empire/WheatField").position().y, t.slots[data::kWheatFieldSlot].y, 1e-4);
        EXPECT_NEAR(g.at("Empire/Azurong").position().x, t.slots[data::kBarracks[3].slot].x, 1e-4);
        // Home, as far as the view's limits let it go there on this screen.
        const engine::Vec3 home = g.ctl().limit(t.a.home);
        EXPECT_NEAR(g.camera().position().x, home.x, 1e-3);
        EXPECT_NEAR(g.camera().position().y, home.y, 1e-3);
        const engine::Vec2 meadow = g.get<engine::Sprite>("Empire/Meadow").size;
        EXPECT_NEAR(meadow.x, t.a.meadow_max.x - t.a.meadow_min.x, 1e-4);
        EXPECT_NEAR(meadow.y, t.a.meadow_max.y - t.a.meadow_min.y, 1e-4);
        // The map's land lies along the screen's long side.
        const engine::Vec2 land = g.get<engine::Sprite>("Map/Land").size;
        EXPECT_EQ(land.y > land.x, t.h > t.w);
        // A card takes its narrow form on the phone held upright only, and its own again after.
        EXPECT_EQ(g.get<engine::RectBox>("Canvas/SettingsPanel").size.x < 600, t.w == 390);
    }
    // Saved upright, started sideways: the start's view and zoom, not the saved ones.
    engine::apply_shape(g.w(), 390, 844);
    g.frames(2);
    g.ctl().drag_by({0, -8});
    g.run_for(0.5);
    g.w().quit();
    EXPECT_EQ(g.store.get_int(keys::kCamUpright), 1);
    EXPECT_GT(g.store.get_float(keys::kCamPosY), data::kTall.home.y + 1);
    engine::apply_shape(g.w(), 1280, 720);
    g.restart();
    g.frames(2);
    EXPECT_NEAR(g.cam().view_height, data::kWide.home_view_height, 1e-3);
    EXPECT_NEAR(g.camera().position().y, g.ctl().limit(data::kWide.home).y, 1e-3);
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

TEST(LevelLooks, ThreeLooksByTheLevelShown) {
    const struct {
        int stored;  // shown one above
        bool banner, plinth;
        float scale;
    } cases[] = {{0, false, false, 1.0f}, {8, false, false, 1.0f}, {9, true, false, 1.1f},
                 {18, true, false, 1.1f}, {19, true, true, 1.2f}, {29, true, true, 1.2f}};
    for (const auto& c : cases) {
        SceneWorld g;
        g.store.set_int(keys::kRemoveCreateUsername, 1);
        g.store.set_int(keys::kHasSeenMessage, 1);
        g.store.set_int(keys::kLevelMisaki, c.stored);
        g.store.set_int(keys::kLevelWood, c.stored);
        g.open(scenes::kMainMenuScene);
        for (std::string b : {"Empire/Misaki", "Empire/WoodBuilding"}) {
            EXPECT_EQ(g.shown(b + "/Looks/Banner"), c.banner) << b << " " << c.stored;
            EXPECT_EQ(g.shown(b + "/Looks/Plinth"), c.plinth) << b << " " << c.stored;
        }
        EXPECT_NEAR(g.get<engine::Sprite>("Empire/Misaki").size.x, 3.6f * c.scale, 1e-4) << c.stored;
        EXPECT_NEAR(g.get<engine::Sprite>("Empire/WoodBuilding").size.y, 3.0f * c.scale, 1e-4) << c.stored;
        // The others keep the first look.
        EXPECT_FALSE(g.shown("Empire/Tenkaido/Looks/Banner"));
    }
}

}  // namespace
}  // namespace scenes_test
