// Screenshots of the real scenes: the main menu, the game at start, an open upgrade menu, an open
// training menu and the map view. Each PNG has its size, more than one colour, and the colours of
// known objects (the wheat field, a barracks, the top bar) where those objects are drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/input.h"
#include "game/rules/keys.h"
#include "platform/desktop/sdl/frontend.h"
#include "drawing/viewport.h"
#include "png_probe.h"
#include "scenes/register_scenes.h"
#include "support/test_world.h"
#include "temp_path.h"

using namespace platform_testing;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

struct SceneShots : ::testing::Test {
    testing_support::TestWorld t;
    TempDir tmp;

    void open_main_menu() {
        scenes::register_scenes(t.w());
        t.w().load_scene(std::string(scenes::kMainMenuScene));
        t.frames(2);
    }
    // A returning player: the game scene opens straight away.
    void open_game() {
        t.store.set_int(game::keys::kRemoveCreateUsername, 1);
        t.store.set_int(game::keys::kHasSeenMessage, 1);  // the welcome message was read before
        t.store.set_float(game::keys::kTotalWeat, 5000);  // enough to pay for training and upgrades
        t.store.set_float(game::keys::kTotalWood, 5000);
        open_main_menu();
        t.run_for(0.5, 0.05);
    }
    GameObject& at(const std::string& path) {
        GameObject* o = t.w().find_path(path);
        if (o == nullptr) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Where an object is on the screen (UI units): its rect's centre, or its position through the camera.
    Vec2 screen_point(const std::string& path) {
        GameObject& o = at(path);
        if (engine::on_screen(o)) return engine::screen_rect(o).center();
        const engine::Camera* cam = t.w().input().active_camera();
        if (cam == nullptr) throw std::runtime_error("no camera");
        const engine::Vec3 p = o.position();
        return cam->world_to_screen({p.x, p.y}, t.w().screen_size());
    }
    void tap(const std::string& path) { t.tap_at(screen_point(path)); }
    // A point inside a screen object's rect, at fractions of its width and height.
    Vec2 inside(const std::string& path, float fx, float fy) {
        const engine::ScreenRect r = engine::screen_rect(at(path));
        return {r.x + fx * r.w, r.y + fy * r.h};
    }

    Png shoot(const std::string& name, int w = 1280, int h = 720) {
        const std::string path = tmp.file(name);
        std::string error;
        EXPECT_TRUE(platform::write_screenshot(t.w(), path, w, h, &error)) << error;
        Png png = read_png(path);
        // EMPIRE_SHOTS_DIR keeps the pictures for a look.
        if (const char* keep = std::getenv("EMPIRE_SHOTS_DIR")) {
            std::error_code ec;
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        EXPECT_EQ(png.w, w);
        EXPECT_EQ(png.h, h);
        EXPECT_FALSE(png.one_colour());
        return png;
    }
    // True when a pixel within `radius` UI units of the logical point has the colour.
    static bool colour_near(const Png& png, Vec2 logical, Color c, float radius, int tolerance = 12) {
        const auto v = drawing::Viewport::fit({1280, 720}, png.w, png.h);
        const Vec2 px = v.to_pixels(logical);
        const int r = std::max(1, static_cast<int>(radius * v.scale));
        for (int dy = -r; dy <= r; dy += 2) {
            for (int dx = -r; dx <= r; dx += 2) {
                if (colour_distance(png.at(static_cast<int>(px.x) + dx, static_cast<int>(px.y) + dy), c) <= tolerance) {
                    return true;
                }
            }
        }
        return false;
    }
    Color sprite_colour(const std::string& path) {
        const auto* s = at(path).get<engine::Sprite>();
        if (s == nullptr) throw std::runtime_error(path + " has no sprite");
        return s->color;
    }
    Color image_colour(const std::string& path) {
        const auto* i = at(path).get<engine::Image>();
        if (i == nullptr) throw std::runtime_error(path + " has no image");
        return i->color;
    }
    void expect_game_objects(const Png& png) {
        EXPECT_TRUE(colour_near(png, screen_point("Canvas/TopBar"), image_colour("Canvas/TopBar"), 20, 16))
            << "top bar";
    }
    void expect_empire(const Png& png) {
        EXPECT_TRUE(colour_near(png, screen_point("Empire/WheatField"), sprite_colour("Empire/WheatField/Soil"), 60))
            << "wheat field";
        EXPECT_TRUE(colour_near(png, screen_point("Empire/Shirotso"), sprite_colour("Empire/Shirotso"), 30))
            << "Shirotso barracks";
    }
};

TEST_F(SceneShots, MainMenu) {
    open_main_menu();
    const Png png = shoot("menu.png");
    EXPECT_TRUE(colour_near(png, screen_point("Canvas/NamePanel/SkipButton"),
                            image_colour("Canvas/NamePanel/SkipButton"), 40));
    EXPECT_TRUE(colour_near(png, screen_point("Canvas/NamePanel/Card/UsernameInputField"), {1, 1, 1, 1}, 40, 20));
}

TEST_F(SceneShots, GameAtStart) {
    open_game();
    ASSERT_EQ(t.w().scene_name(), scenes::kGameScene);
    const Png png = shoot("game.png");
    expect_game_objects(png);
    expect_empire(png);
    const Png small = shoot("game-small.png", 640, 360);
    expect_empire(small);
}

TEST_F(SceneShots, UpgradeMenuOpen) {
    open_game();
    tap("Empire/Tenkaido");
    t.run_for(1.2, 0.05);
    tap("Empire/Tenkaido/Buttons/UpgradeButton");
    t.run_for(0.5, 0.05);
    ASSERT_TRUE(at("Canvas/TenkaidoUpgradeMenu").get<engine::PanelGroup>()->is_open());
    const Png png = shoot("upgrade.png");
    expect_game_objects(png);
    EXPECT_TRUE(colour_near(png, inside("Canvas/TenkaidoUpgradeMenu", 0.03f, 0.5f),
                            image_colour("Canvas/TenkaidoUpgradeMenu"), 6));
    EXPECT_TRUE(colour_near(png, inside("Canvas/TenkaidoUpgradeMenu/UpgradeButton", 0.1f, 0.5f),
                            image_colour("Canvas/TenkaidoUpgradeMenu/UpgradeButton"), 6));
    EXPECT_TRUE(colour_near(png, screen_point("Canvas/TenkaidoUpgradeMenu/CloseButton"),
                            image_colour("Canvas/TenkaidoUpgradeMenu/CloseButton"), 15));
}

TEST_F(SceneShots, TrainingMenuOpen) {
    open_game();
    tap("Empire/Tenkaido");
    t.run_for(1.2, 0.05);
    tap("Empire/Tenkaido/Buttons/TroopsButton");
    t.run_for(0.5, 0.05);
    ASSERT_TRUE(at("Canvas/TenkaidoTrainingMenu").get<engine::PanelGroup>()->is_open());
    const Png png = shoot("training.png");
    expect_game_objects(png);
    EXPECT_TRUE(colour_near(png, inside("Canvas/TenkaidoTrainingMenu/TrainButton", 0.1f, 0.5f),
                            image_colour("Canvas/TenkaidoTrainingMenu/TrainButton"), 6));
    EXPECT_TRUE(colour_near(png, inside("Canvas/TenkaidoTrainingMenu", 0.03f, 0.5f),
                            image_colour("Canvas/TenkaidoTrainingMenu"), 6));
}

TEST_F(SceneShots, MapView) {
    open_game();
    tap("Canvas/BottomBar/MapButton");
    t.run_for(1.0, 0.05);
    ASSERT_TRUE(at("Map").active_in_hierarchy());
    const Png png = shoot("map.png");
    expect_game_objects(png);
    // The player's own castle sits on the map among the rivals'.
    GameObject* home = nullptr;
    for (GameObject* o : t.w().objects()) {
        if (o->path().rfind("Map/", 0) == 0 && o->get<engine::Sprite>() != nullptr &&
            o->get<engine::Sprite>()->shape == engine::Shape::castle && o->active_in_hierarchy()) {
            home = o;
            break;
        }
    }
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(colour_near(png, screen_point(home->path()), home->get<engine::Sprite>()->color, 30));
}

// What tells the player what is going on, at sample pixels: a button held down, the ring around the
// selected barracks, the mark of the view shown, the opaque top bar.
Color over(Color top, Color under) {
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
            top.b * top.a + under.b * (1 - top.a), 1};
}

TEST_F(SceneShots, AButtonHeldDownSinksOntoItsLip) {
    open_game();
    const std::string shop = "Canvas/BottomBar/ShopButton";
    const engine::ScreenRect r = engine::screen_rect(at(shop));
    const Color face = image_colour(shop);
    // Just under the button: its lip at rest, its face while held down; just under its top edge,
    // the face at rest and the bar behind it while held.
    const Vec2 below{r.x + 6, r.y - 2};
    const Vec2 top{r.x + 6, r.y + r.h - 2};
    const Png rest = shoot("button-rest.png");
    EXPECT_FALSE(colour_near(rest, below, face, 0.5f, 6));
    EXPECT_TRUE(colour_near(rest, top, face, 0.5f, 6));
    t.w().input().pointer_down(0, engine::screen_rect(at(shop)).center(), false);
    t.frames(1);
    ASSERT_EQ(t.w().input().pressed_button(), &at(shop));
    const Png held = shoot("button-held.png");
    EXPECT_TRUE(colour_near(held, below, face, 0.5f, 6));
    EXPECT_FALSE(colour_near(held, top, face, 0.5f, 6));
}

TEST_F(SceneShots, TheSelectedBarracksHasARing) {
    open_game();
    // Over the castle, inside the ring: the ground at rest, the ring's light once selected.
    const auto* castle = at("Empire/Misaki").get<engine::Sprite>();
    const Color ring = over(sprite_colour("Empire/Misaki/Ring"), sprite_colour("Empire/Meadow"));
    auto beside = [&] {
        const engine::Camera* cam = t.w().input().active_camera();
        const engine::Vec3 p = at("Empire/Misaki").position();
        return cam->world_to_screen({p.x, p.y + castle->size.y / 2 + 0.3f}, t.w().screen_size());
    };
    EXPECT_FALSE(colour_near(shoot("ring-before.png"), beside(), ring, 1, 10));
    tap("Empire/Misaki");
    t.run_for(1.2, 0.05);
    EXPECT_TRUE(colour_near(shoot("ring.png"), beside(), ring, 1, 10));
}

TEST_F(SceneShots, TheBottomBarMarksTheViewShown) {
    open_game();
    const Color mark = image_colour("Canvas/BottomBar/EmpireButton/Active");
    Png png = shoot("tab-empire.png");
    EXPECT_TRUE(colour_near(png, screen_point("Canvas/BottomBar/EmpireButton/Active"), mark, 1, 6));
    EXPECT_FALSE(colour_near(png, screen_point("Canvas/BottomBar/MapButton/Active"), mark, 1, 6));
    tap("Canvas/BottomBar/MapButton");
    t.run_for(1.0, 0.05);
    png = shoot("tab-map.png");
    EXPECT_FALSE(colour_near(png, screen_point("Canvas/BottomBar/EmpireButton/Active"), mark, 1, 6));
    EXPECT_TRUE(colour_near(png, screen_point("Canvas/BottomBar/MapButton/Active"), mark, 1, 6));
}

TEST_F(SceneShots, NothingOfTheWorldShowsThroughTheTopBar) {
    open_game();
    // Between the name and the wheat counter: the bar's own colour, over ground and over a tree.
    const Vec2 gap{265, 720 - 32};
    const Color bar = image_colour("Canvas/TopBar");
    EXPECT_EQ(bar.a, 1);
    EXPECT_TRUE(colour_near(shoot("top-bar.png"), gap, bar, 0.5f, 2));
    t.w().find_path("Main Camera")->get<engine::TouchCameraController>()->drag_by({0, -40});
    t.run_for(0.5, 0.05);
    EXPECT_TRUE(colour_near(shoot("top-bar-moved.png"), gap, bar, 0.5f, 2));
}

}  // namespace

namespace {

// The pixels of a screen object's box in a shot, as drawn.
std::vector<Color> box_pixels(const Png& png, const engine::ScreenRect& r) {
    const auto v = drawing::Viewport::fit({1280, 720}, png.w, png.h);
    const Vec2 a = v.to_pixels({r.x, r.y + r.h});
    const Vec2 b = v.to_pixels({r.x + r.w, r.y});
    std::vector<Color> out;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) out.push_back(png.at(x, y));
    }
    return out;
}

TEST_F(SceneShots, TheTrainingOverlayCoversTheOrderTime) {
    open_game();
    tap("Empire/Tenkaido");
    t.run_for(1.2, 0.05);
    tap("Empire/Tenkaido/Buttons/TroopsButton");
    t.run_for(0.5, 0.05);
    tap("Canvas/TenkaidoTrainingMenu/TrainButton");
    t.run_for(0.5, 0.05);
    const std::string menu = "Canvas/TenkaidoTrainingMenu";
    ASSERT_EQ(at(menu + "/Overlay").get<engine::PanelGroup>()->alpha, 1);
    const engine::ScreenRect time = engine::screen_rect(at(menu + "/OrderTime"));
    ASSERT_NE(t.w().find_path(menu + "/OrderTime")->get<engine::Label>()->text(), "");
    const std::vector<Color> covered = box_pixels(shoot("overlay.png"), time);
    // Without the time line at all: what the overlay alone draws there.
    at(menu + "/OrderTime").hide();
    at(menu + "/NeedMore").hide();
    t.frames(1);
    const std::vector<Color> alone = box_pixels(shoot("overlay-alone.png"), time);
    ASSERT_EQ(covered.size(), alone.size());
    int differing = 0;
    for (std::size_t i = 0; i < covered.size(); ++i) differing += colour_distance(covered[i], alone[i]) > 2 ? 1 : 0;
    EXPECT_EQ(differing, 0) << "the time line shows through the overlay";
}

}  // namespace
