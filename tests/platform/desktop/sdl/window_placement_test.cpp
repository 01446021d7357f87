/*
 * Checks that a remembered window position and size are fitted to the displays present, and that
 * they survive a trip through the preference store. The fitting cases are table rows run one at a
 * time against the same two displays, and expect either exact coordinates or none. The store test
 * reads defaults from an empty store, then a saved placement, then one whose width was spoiled.
 */
#include "platform/desktop/sdl/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/memory_store.h"
#include "game/rules/keys.h"

namespace platform {
namespace {

namespace keys = game::keys;

struct FitCase {
    const char* what;
    WindowPlacement saved;
    // Empty when the window lies on no display or was never placed; the size still holds then.
    std::optional<int> x, y;
    int w, h;
};

// Two displays side by side: 1920x1080 and, to its right, 1280x1024 (usable areas).
const std::vector<PixelBox> kDisplays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

class FitToDisplays : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToDisplays, KeepsTheWindowWholeOnADisplay) {
    const FitCase& c = GetParam();
    const WindowPlacement got = fit_to_displays(c.saved, kDisplays);
    EXPECT_EQ(got.x, c.x);
    EXPECT_EQ(got.y, c.y);
    EXPECT_EQ(got.w, c.w);
    EXPECT_EQ(got.h, c.h);
    EXPECT_EQ(got.fullscreen, c.saved.fullscreen);
}

// In PartlyOffIsMovedOn the window spans 1500 to 2500 and 900 to 1500. The first display holds the
// larger part of it (420x180 against 580x124), so it moves to 1920 - 1000 = 920 and 1080 - 600 =
// 480, its size kept.
INSTANTIATE_TEST_SUITE_P(
    Placements, FitToDisplays,
    ::testing::Values(FitCase{"WhereItWas", {100, 80, 1000, 600, false}, 100, 80, 1000, 600},
                      FitCase{"OnTheSecondDisplay", {2000, 100, 800, 600, true}, 2000, 100, 800, 600},
                      FitCase{"LargerThanItsDisplayShrinks", {2000, 50, 2560, 1440, false}, 1920, 0, 1280, 1024},
                      FitCase{"PartlyOffIsMovedOn", {1500, 900, 1000, 600, false}, 920, 480, 1000, 600},
                      FitCase{"OffEveryDisplayIsCentred", {5000, 5000, 1000, 600, false}, std::nullopt,
                              std::nullopt, 1000, 600},
                      FitCase{"NeverSavedIsCentred", {std::nullopt, std::nullopt, 1280, 720, false}, std::nullopt,
                              std::nullopt, 1280, 720}),
    [](const auto& info) { return info.param.what; });

TEST(WindowPlacement, ComesBackFromTheSaveAndOnlyAUsableSizeCounts) {
    engine::MemoryStore store;
    WindowPlacement fresh = saved_placement(store, 1280, 720);
    EXPECT_FALSE(fresh.x.has_value());
    EXPECT_EQ(fresh.w, 1280);
    EXPECT_FALSE(fresh.fullscreen);

    save_placement(store, {40, 30, 1000, 600, true});
    const WindowPlacement back = saved_placement(store, 1280, 720);
    EXPECT_EQ(back.x, 40);
    EXPECT_EQ(back.y, 30);
    EXPECT_EQ(back.w, 1000);
    EXPECT_EQ(back.h, 600);
    EXPECT_TRUE(back.fullscreen);

    // A size no window can have (an import written by hand) gives the default size.
    store.set_int(keys::kWindowWidth, 12);
    EXPECT_EQ(saved_placement(store, 1280, 720).w, 1280);
}

}  // namespace
}  // namespace platform
