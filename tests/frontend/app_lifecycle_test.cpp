#include <gtest/gtest.h>

#include <string>

#include "frontend/app_lifecycle.h"
#include "support/test_world.h"

namespace {

struct Recorder : engine::Component {
    std::string heard;
    void on_pause(bool p) override { heard += p ? "P" : "R"; }
    void on_focus(bool f) override { heard += f ? "F" : "f"; }
};

TEST(AppLifecycle, EachChangeReachesTheGameOnceWhateverSdlRepeats) {
    testing_support::TestWorld t;
    auto& r = t.w().create("Recorder").add<Recorder>();
    t.frames(1);
    frontend::AppLifecycle life(t.w());

    life.focus(true);   // the window opens with the focus
    life.focus(true);
    EXPECT_FALSE(life.shown());  // shown at start: no pause to end
    const int saves = t.store.save_count();
    life.hidden();      // minimised: SDL says minimised and hidden
    life.hidden();
    EXPECT_EQ(t.store.save_count(), saves + 1);  // the pause flushes the save, once
    EXPECT_TRUE(life.minimised());
    life.focus(false);
    EXPECT_TRUE(life.shown());  // restored: shown and restored
    EXPECT_FALSE(life.shown());
    EXPECT_FALSE(life.minimised());
    life.focus(true);
    EXPECT_EQ(r.heard, "FPfRF");
}

}  // namespace
