// The window's own mouse, through real SDL events: what the window session
// (docs/window-session.sh) met and the scripted input never does. A wheel
// turn that comes in the same pump as a move acts where the pointer went,
// and a press held while the window loses the focus lets go without a
// click, so the next click is one.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Korv {
namespace {

class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Screen::SetSize(1280, 720);
        Input::Reset();
        Input::SetWheelPinch(true);
    }
    void TearDown() override {
        Input::Reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // One frame of the window: SDL's queue pumped, then the frame's input.
    static void Frame() {
        Input::PumpSdlEvents();
        Input::BeginFrame();
    }
    // Window pixels from the top left, as SDL gives them.
    static void Move(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    static void Button(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void Wheel(int notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }
    static void FocusLost() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    }
    static Vector2 FingersCentre() {
        Vector2 sum{0, 0};
        for (const Touch& t : Input::Touches()) sum = sum + t.position;
        const float n = static_cast<float>(Input::TouchCount());
        return {sum.x / n, sum.y / n};
    }
};

TEST_F(WindowEventsTest, AWheelTurnInTheFrameThePointerMovedZoomsWhereThePointerWent) {
    Move(100, 100);
    Frame();
    ASSERT_EQ(Input::MousePosition(), (Vector2{100, 620}));
    // The move and the turn arrive between two frames, as a quick hand does.
    Move(900, 300);
    Wheel(1);
    Frame();
    EXPECT_EQ(Input::MousePosition(), (Vector2{900, 420})) << "the turn does not pull the pointer back";
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 1);
    ASSERT_EQ(Input::TouchCount(), 2) << "the turn became a pinch";
    const Vector2 centre = FingersCentre();
    EXPECT_NEAR(centre.x, 900, 0.01);
    EXPECT_NEAR(centre.y, 420, 0.01);
}

TEST_F(WindowEventsTest, APressHeldAsTheFocusLeavesLetsGoWithoutAClickAndTheNextClickCounts) {
    Button(true, 200, 200);
    Frame();
    ASSERT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    // The window loses the focus; its release goes to another window.
    FocusLost();
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "no release: nothing is clicked";
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // Back in the window, a click elsewhere is a press and a release there.
    Button(true, 700, 500);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the new press is not swallowed";
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{700, 220}));
    Button(false, 700, 500);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    // Losing the focus with nothing held changes nothing.
    Frame();
    FocusLost();
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), (Vector2{700, 220}));
}

}  // namespace
}  // namespace Korv
