// A frame takes every event waiting, but the key presses typed ahead of it one frame each.
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/sdl/frame_events.h"

namespace {

struct FrameEventsTest : ::testing::Test {
    platform::FrameEvents events;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void push(Uint32 type, SDL_Keycode sym = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // What one frame takes, by type.
    std::vector<Uint32> frame() {
        std::vector<Uint32> took;
        SDL_Event e;
        while (events.poll(e)) took.push_back(e.type);
        events.frame_ran();
        return took;
    }
};

TEST_F(FrameEventsTest, KeysTypedAheadComeOneFrameEachInTheirOrder) {
    // Enter opens a menu, Left is meant for the slider it focuses: a mouse move and a key release
    // stay with the key before them.
    push(SDL_KEYDOWN, SDLK_RETURN);
    push(SDL_KEYUP, SDLK_RETURN);
    push(SDL_MOUSEMOTION);
    push(SDL_KEYDOWN, SDLK_LEFT);
    push(SDL_KEYUP, SDLK_LEFT);
    EXPECT_EQ(frame(), (std::vector<Uint32>{SDL_KEYDOWN, SDL_KEYUP, SDL_MOUSEMOTION}));
    EXPECT_EQ(frame(), (std::vector<Uint32>{SDL_KEYDOWN, SDL_KEYUP}));
    EXPECT_TRUE(frame().empty());
}

TEST_F(FrameEventsTest, AKeyThatWokeTheFrameIsItsKey) {
    SDL_Event woke{};
    woke.type = SDL_KEYDOWN;
    events.took(woke);
    push(SDL_TEXTINPUT);
    push(SDL_KEYDOWN, SDLK_TAB);
    EXPECT_EQ(frame(), (std::vector<Uint32>{SDL_TEXTINPUT}));
    EXPECT_EQ(frame(), (std::vector<Uint32>{SDL_KEYDOWN}));
}

}  // namespace
