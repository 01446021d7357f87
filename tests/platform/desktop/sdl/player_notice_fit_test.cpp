// The notice for the player with a long note (a kept file's path of 200 characters): drawn with
// the real fonts, its text is wrapped onto lines inside its box on the card, at a readable size,
// never past the card's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/rules/keys.h"
#include "platform/desktop/sdl/frontend.h"
#include "png_probe.h"
#include "scenes/register_scenes.h"
#include "support/test_world.h"
#include "temp_path.h"

using namespace platform_testing;

namespace {

TEST(PlayerNoticeFit, ALongPathIsWrappedInsideTheCard) {
    testing_support::TestWorld t;
    TempDir tmp;
    t.store.set_int(game::keys::kRemoveCreateUsername, 1);
    t.store.set_int(game::keys::kHasSeenMessage, 1);
    std::string path = "/home/player/.local/share/empire";
    while (path.size() < 180) path += "/a-folder-with-a-long-name";
    path = path.substr(0, 167) + "/save.db.damaged-20270115T080000Z";
    ASSERT_EQ(path.size(), 200u);
    t.log.tell_player(engine::LogLevel::warning, "The save could not be read; it was kept as " + path +
                                                     " and the backup of the last quit took its place.");
    t.log.tell_player(engine::LogLevel::warning, "2 frames of the log were dropped.");
    scenes::register_scenes(t.w());
    t.w().load_scene(std::string(scenes::kMainMenuScene));
    t.run_for(0.5, 0.05);
    const engine::GameObject* card = t.w().find_path("Canvas/PlayerNotice/Card");
    const engine::GameObject* text = t.w().find_path("Canvas/PlayerNotice/Card/Text");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(text, nullptr);

    const std::string file = tmp.file("notice.png");
    std::string error;
    ASSERT_TRUE(platform::write_screenshot(t.w(), file, 1280, 720, &error)) << error;
    const Png png = read_png(file);
    ASSERT_EQ(png.w, 1280);
    ASSERT_EQ(png.h, 720);

    // UI units are pixels at 1280x720, with y up; the PNG's y is down.
    const engine::ScreenRect c = engine::screen_rect(*card);
    const engine::ScreenRect r = engine::screen_rect(*text);
    // The text's box lies on the card, clear of its edges.
    EXPECT_GE(r.x, c.x + 10);
    EXPECT_LE(r.x + r.w, c.x + c.w - 10);
    EXPECT_GE(r.y, c.y + 10);
    EXPECT_LE(r.y + r.h, c.y + c.h - 10);
    // The card below its ribbon and above its button: only the text's dark ink is drawn there.
    const int x0 = static_cast<int>(c.x), x1 = static_cast<int>(c.x + c.w);
    const int y0 = static_cast<int>(720 - (c.y + c.h) + 66), y1 = static_cast<int>(720 - c.y - 90);
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Color p = png.at(x, y);
            if (p.r + p.g + p.b > 1.2f) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, 0) << "no text drawn";
    EXPECT_GE(left, r.x - 1);
    EXPECT_LE(right, r.x + r.w + 1);
    EXPECT_GE(top, 720 - (r.y + r.h) - 1);
    EXPECT_LE(bottom, 720 - r.y + 1);
    // Wrapped, not squeezed onto one line: the two notes take several lines of the box.
    EXPECT_GT(bottom - top, 5 * 18);
}

}  // namespace
