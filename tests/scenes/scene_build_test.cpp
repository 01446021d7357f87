#include <gtest/gtest.h>

#include "scenes/scenes.h"
#include "scene_fixture.h"

namespace scenes_test {
namespace {

TEST(SceneBuild, GameSceneStartsWithEveryReferenceSet) {
    SceneWorld g;
    g.open(scenes::kGameScene);
    g.frames(120);
    EXPECT_EQ(g.errors(), 0) << g.error_lines();
    EXPECT_EQ(g.w().scene_name(), "Game");
}

}  // namespace
}  // namespace scenes_test
