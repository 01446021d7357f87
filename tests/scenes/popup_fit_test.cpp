#include <gtest/gtest.h>

#include "engine/ui.h"
#include "game/rules/keys.h"
#include "scene_fixture.h"

// Every badge and line of the popups fits its box: the inventory badge, at any count, lies inside
// the screen; the report's lines, however many, lie inside its card with a margin.
namespace scenes_test {
namespace {

namespace keys = game::keys;

bool inside(const engine::ScreenRect& a, const engine::ScreenRect& b, float margin) {
    return a.x >= b.x + margin && a.y >= b.y + margin && a.x + a.w <= b.x + b.w - margin && a.y + a.h <= b.y + b.h - margin;
}

TEST(PopupFit, TheBadgeAtALongCountLiesInsideTheScreen) {
    SceneWorld g;
    g.store.set_int(keys::kRemoveCreateUsername, 1);
    g.store.set_int(keys::kHasSeenMessage, 1);
    g.store.set_int("NewItemCount", 107);
    g.open(scenes::kMainMenuScene);
    g.run_for(0.5);
    ASSERT_TRUE(g.shown("Canvas/TopBar/InventoryButton/Badge"));
    EXPECT_EQ(g.text("Canvas/TopBar/InventoryButton/Badge/Count"), "99+");
    const engine::ScreenRect screen{0, 0, 1280, 720};
    EXPECT_TRUE(inside(engine::screen_rect(g.at("Canvas/TopBar/InventoryButton/Badge")), screen, 1));
    // The count's own box lies inside the badge.
    EXPECT_TRUE(inside(engine::screen_rect(g.at("Canvas/TopBar/InventoryButton/Badge/Count")),
                       engine::screen_rect(g.at("Canvas/TopBar/InventoryButton/Badge")), 0));
}

TEST(PopupFit, TheReportsLinesLieInsideItsCard) {
    SceneWorld g;
    g.store.set_int(keys::kRemoveCreateUsername, 1);
    g.store.set_int(keys::kHasSeenMessage, 1);
    g.open(scenes::kMainMenuScene);
    g.run_for(0.5);
    const engine::ScreenRect card = engine::screen_rect(g.at("Canvas/AwayReport/Card"));
    for (int i = 1; i <= 14; ++i) {
        const std::string line = "Canvas/AwayReport/Lines/Line" + std::to_string(i);
        EXPECT_TRUE(inside(engine::screen_rect(g.at(line)), card, 24)) << line;
    }
}

}  // namespace
}  // namespace scenes_test
