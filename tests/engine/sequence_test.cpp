/*
 * Checks coroutine sequences and repeating callbacks in a test world whose frames are run by hand,
 * so that game time moves by the steps a test asks for. Sequences log the time or frame number as
 * they go, and the length of that log shows when the world resumed them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct Steps : Component {
    std::vector<double> seen;
    Sequence Wait(double s) {
        seen.push_back(world().time());
        co_await wait_seconds(s);
        seen.push_back(world().time());
    }
    Sequence EveryFrame(int n) {
        for (int i = 0; i < n; ++i) {
            seen.push_back(static_cast<double>(world().frame_count()));
            co_await next_frame();
        }
    }
};

}  // namespace

TEST(Sequence, RunsAtOnceUpToItsFirstWaitThenResumesWhenTheGameTimeHasPassed) {
    TestWorld t;
    auto& s = t.w().create("o").add<Steps>();
    t.frames(1, 0.1);
    s.start_sequence(s.Wait(0.4));
    ASSERT_EQ(s.seen.size(), 1u);
    t.frames(3, 0.1);
    EXPECT_EQ(s.seen.size(), 1u);
    t.frames(1, 0.1);  // 0.1 + 0.1 + 0.1 + 0.1 must not miss the mark by rounding
    ASSERT_EQ(s.seen.size(), 2u);
    EXPECT_NEAR(s.seen[1] - s.seen[0], 0.4, 1e-9);
}

TEST(Sequence, NextFrameResumesOncePerFrame) {
    TestWorld t;
    auto& s = t.w().create("o").add<Steps>();
    t.frames(1);
    s.start_sequence(s.EveryFrame(3));
    // The start call has logged 1 already; the next two frames log 2 and 3, and the other three
    // add nothing.
    t.frames(5);
    EXPECT_EQ(s.seen, (std::vector<double>{1, 2, 3}));
}

TEST(Sequence, StopsForGoodWhenItsObjectIsHidden) {
    TestWorld t;
    auto& o = t.w().create("o");
    auto& s = o.add<Steps>();
    t.frames(1, 0.1);
    s.start_sequence(s.Wait(0.5));
    t.frames(2, 0.1);
    o.hide();
    t.frames(2, 0.1);
    o.show();
    // Ten frames are 1.0 s, twice the wait, so a sequence merely held back while hidden would have
    // logged its second entry by now.
    t.frames(10, 0.1);
    EXPECT_EQ(s.seen.size(), 1u);
}

TEST(Sequence, RepeatingCallbackFirstAfterDelayThenEveryPeriodWhileActive) {
    TestWorld t;
    auto& o = t.w().create("o");
    auto& s = o.add<Steps>();
    int calls = 0;
    t.frames(1, 0.25);
    s.invoke_repeating([&] { ++calls; }, 1.0, 1.0);
    t.frames(3, 0.25);
    EXPECT_EQ(calls, 0);
    t.frames(1, 0.25);
    EXPECT_EQ(calls, 1);
    t.frames(4, 0.25);
    EXPECT_EQ(calls, 2);
    o.hide();
    // Eight frames make 2.0 s, room for two more calls if hiding did not stop them.
    t.frames(8, 0.25);
    EXPECT_EQ(calls, 2);
}
