// The camera operator and the island camera: scripted moves and zooms, the
// fling's per-frame decay, the near limit from the screen, the rubber band
// and its spring-back, the bounds, pans under the finger, taps that stop an
// animation, the player's switch, and the frame rate that is high exactly
// while something moves.
#include <gtest/gtest.h>

#include <cmath>

#include "island/CameraOperator.h"
#include "island/IslandCameraTestSupport.h"
#include "support/ui/UITestSupport.h"
#include "ui/popups/FPSLimiter.h"

namespace Korv {
namespace {

using Mode = CameraOperatorView::AnimationMode;
using Testing::IslandCameraTest;

// Steps the camera one frame at a time and compares its position, size, animation mode and the
// application's frame rate with values worked out by hand. The operator and the two limit formulas
// are tested without a scene; the other cases bind a view, feed it gestures or scripted targets,
// then run frames. Binding starts the opening zoom, so a test that needs a camera at rest settles
// it first. The mode and the frame rate are often checked together, because an animation that ends
// must also give up the high rate.
TEST(CameraOperator, ControlReturnsOnlyWhenEveryRequesterHasPopped) {
    CameraOperator op;
    int tutorialA = 0, tutorialB = 0;
    op.PushDisableInputRequest(&tutorialA);
    op.PushDisableInputRequest(&tutorialB);
    // The second push by the same requester counts as well: one pop at the end of B's work leaves
    // a request open, and only the second returns control. The extra pop for A must not use up
    // either of them.
    op.PushDisableInputRequest(&tutorialB);
    op.PopDisableInputRequest(&tutorialA);
    op.PopDisableInputRequest(&tutorialA);  // not held: nothing
    EXPECT_FALSE(op.IsEnabled());
    op.PopDisableInputRequest(&tutorialB);
    EXPECT_FALSE(op.IsEnabled());
    op.PopDisableInputRequest(&tutorialB);
    EXPECT_TRUE(op.IsEnabled());
}

// Dividing the pixel diagonal by the dpi gives about 6.44, 4.59, 10.11 and 10.42 inches. The
// smallest screen gets 250, both large ones get the same 400, and the first lands between them.
TEST(IslandCameraLimits, NearLimitFollowsTheScreenDiagonal) {
    const struct {
        int w, h;
        float dpi, maxZoom;
    } cases[] = {{1080, 2340, 400, 273.76f}, {720, 1280, 320, 250}, {1200, 1920, 224, 400}, {800, 600, 96, 400}};
    for (const auto& c : cases)
        EXPECT_NEAR(IslandCameraOperatorView::ComputeMaxZoom(c.w, c.h, c.dpi), c.maxZoom, 0.01f) << c.w << "x" << c.h;
}

TEST(IslandCameraLimits, TheRubberBandDampsPastEitherLimit) {
    // A size 100 below the near limit of 250 shows as only about 61 below it, and one 300 above
    // the far limit of 1000 as about 130 above. 600 lies between the limits and passes unchanged.
    EXPECT_NEAR(IslandCameraOperatorView::DampedSize(150, 250), 188.776f, 1e-3f);
    EXPECT_NEAR(IslandCameraOperatorView::DampedSize(1300, 250), 1130.435f, 1e-3f);
    EXPECT_FLOAT_EQ(IslandCameraOperatorView::DampedSize(600, 250), 600);
    // However far the fingers go, the overshoot stays below its range.
    EXPECT_GT(IslandCameraOperatorView::DampedSize(1, 250), 250 - 375);
    // 375 and 750 are the half and the whole of the distance between the limits, 1000 - 250.
    EXPECT_LT(IslandCameraOperatorView::DampedSize(1e7f, 250), 1000 + 750);
}

TEST_F(IslandCameraTest, CentreZoomFromTheScreenAndTheOpeningEaseIn) {
    Screen::SetSize(720, 1280);
    Screen::SetDpi(320);
    Bind();
    EXPECT_FLOAT_EQ(view->MaxZoom(), 250);
    // The midpoint between the near limit and the far one: (250 + 1000) / 2.
    EXPECT_FLOAT_EQ(view->CenterZoom(), 625);
    // The dpi changes after the limits were read, and the opening must still end at 625.
    Screen::SetDpi(0);
    EXPECT_EQ(view->Mode(), Mode::Zoom);
    EXPECT_EQ(FrameRate(), FPSLimiter::UnlimitedFPSDefault);
    // One frame in, the size is still within 1 of the far limit, where the opening starts. With
    // the 71 frames below that makes 72, or 1.2 s at 60 a second.
    Frames(1);
    EXPECT_NEAR(camera->OrthographicSize(), 1000, 1);
    Frames(71);  // 1.2 s
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 625);
    EXPECT_EQ(view->Mode(), Mode::None);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, -10));
}

TEST_F(IslandCameraTest, AScriptedMoveArrivesExactlyAndAZeroDurationArrivesAtOnce) {
    BindAndSettle();
    view->ScrollTo(Vector2{300, -200}, 1.0f);
    Frames(59);
    EXPECT_EQ(view->Mode(), Mode::Destination);
    EXPECT_NE(CameraPosition().x, 300);
    // One second is 60 frames. 59 must fall short, and 61 leave a frame to spare for rounding in
    // the summed frame times.
    Frames(2);
    EXPECT_EQ(CameraPosition(), Vector3(300, -200, -10));
    EXPECT_EQ(view->Mode(), Mode::None);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);

    // With no duration, a single frame must deliver both targets, end the mode and release the
    // frame rate.
    view->ScrollAndZoom(Vector2{-100, 50}, 500, std::nullopt, 0.0f);
    Frames(1);
    EXPECT_EQ(CameraPosition(), Vector3(-100, 50, -10));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 500);
    EXPECT_EQ(view->Mode(), Mode::None);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);
}

TEST_F(IslandCameraTest, AZoomDuringAMoveStopsTheMoveWhereItIs) {
    BindAndSettle();
    const float from = camera->OrthographicSize();
    view->ScrollTo(Vector2{600, 0}, 1.0f);
    Frames(30);
    // Taken 30 frames into a 60-frame move, so a move that went on beside the zoom would show as a
    // different x after the next 40.
    const float stoppedAt = CameraPosition().x;
    EXPECT_GT(stoppedAt, 0);
    view->ZoomTo(from - 100, std::nullopt, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(CameraPosition().x, stoppedAt);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), from - 100);
}

TEST_F(IslandCameraTest, AFlingDecaysEachFrameAndEnds) {
    BindAndSettle();
    view->SetVelocityAnimation({100, 0, 0});
    ASSERT_TRUE(view->HandleAnimations());
    // Each call keeps 95 % of the velocity: 100, 95, 90.25. Calling the handler directly shows the
    // decay without running frames.
    EXPECT_FLOAT_EQ(view->AnimationVelocity().x, 95);
    view->HandleAnimations();
    EXPECT_FLOAT_EQ(view->AnimationVelocity().x, 90.25f);
    PressOnIsland();

    // Released at 30 pixels a second: a fling of exactly 35 frames.
    Gesture({Pinch(1, {400, 300}, {1, 0}, 1)}, {30, 0});
    EXPECT_EQ(view->Mode(), Mode::Velocity);
    EXPECT_EQ(FrameRate(), FPSLimiter::UnlimitedFPSDefault);
    // Of the 30, about 5.24 is left after 34 frames and 4.98 after 35. The fling must last through
    // the first and be gone at the second.
    Frames(34);
    EXPECT_EQ(view->Mode(), Mode::Velocity);
    Frames(1);
    EXPECT_EQ(view->Mode(), Mode::None);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);

    // At 29 there is none, and the gesture's rate ends with it.
    Gesture({Pinch(1, {400, 300}, {1, 0}, 1)}, {29, 0});
    EXPECT_EQ(view->Mode(), Mode::None);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);
}

TEST_F(IslandCameraTest, ATapStopsAFlingOrAMoveAndTheHighRateWithIt) {
    BindAndSettle();
    Gesture({Pinch(1, {400, 300}, {5, 0}, 1)}, {600, 0});
    Frames(3);
    // Without a running fling the checks after the press would pass and prove nothing.
    ASSERT_EQ(view->Mode(), Mode::Velocity);
    const Vector3 at = CameraPosition();
    PressOnIsland();
    EXPECT_EQ(view->Mode(), Mode::None);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);
    Frames(3);
    EXPECT_EQ(CameraPosition(), at);

    view->ScrollTo(Vector2{500, 500}, 1.0f);
    Frames(10);
    PressOnIsland();
    EXPECT_EQ(view->Mode(), Mode::None);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);
    // Asks for the view's own hold on the limiter, not just the rate that results from it.
    EXPECT_FALSE(limiter->IsHeldBy(view));
}

TEST_F(IslandCameraTest, AOneFingerDragMovesTheCameraAgainstTheFinger) {
    BindAndSettle();
    const float size = camera->OrthographicSize();
    const Vector3 before = CameraPosition();
    Gesture({Pinch(1, {400, 300}, {100, 0}, 1)});
    // The orthographic size is half the view's height, so one pixel of the 600 is 2 * size / 600
    // world units. At a size of 600, a drag of 100 pixels moves the camera 200 units to the left.
    EXPECT_NEAR(CameraPosition().x, before.x - 100 * 2 * size / 600, 1e-3);
    EXPECT_FLOAT_EQ(CameraPosition().y, before.y);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);
}

TEST_F(IslandCameraTest, ASpreadMovesTowardTheFingersAndNearlyKeepsThePointUnderThem) {
    BindAndSettle();
    const Vector2 centre{600, 450};
    const float size = camera->OrthographicSize(), h = 2 * size, w = h * camera->Aspect();
    const Vector3 before = CameraPosition();
    // The depth of 10 is the distance from the camera at z = -10 to the island at z = 0.
    const Vector3 under = camera->ScreenToWorldPoint({centre.x, centre.y, 10});
    Gesture({Pinch(2, centre, {}, 1.25f)});
    // The fingers are three quarters across and up, so each shift is a quarter of the view times
    // 0.25: w / 16 and h / 16.
    EXPECT_NEAR(CameraPosition().x - before.x, (w / 2 - w * centre.x / 800) * (1 - 1.25f), 1e-3);
    EXPECT_NEAR(CameraPosition().y - before.y, (h / 2 - h * centre.y / 600) * (1 - 1.25f), 1e-3);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size / 1.25f);
    const Vector3 after = camera->ScreenToWorldPoint({centre.x, centre.y, 10});
    // Holding the point exactly would take a shift of w / 20, since the view shrinks to 0.8 w. The
    // camera moves w / 16, which leaves an error of 0.0125 w, inside the 0.02 allowed.
    EXPECT_NEAR(after.x, under.x, 0.02f * w);
    EXPECT_NEAR(after.y, under.y, 0.02f * h);
}

TEST_F(IslandCameraTest, PinchingPastALimitOvershootsAndSpringsBack) {
    BindAndSettle();
    const float near = view->MaxZoom();
    // The events are sent one by one so that frames can run between the pinch and its end.
    input->OnBeginPinch(*std::make_unique<UI::PinchEventData>(Pinch(2, {400, 300}, {}, 1)));
    // The size is divided by the pinch scale, so this scale asks for 0.6 of the near limit.
    auto in = Pinch(2, {400, 300}, {}, camera->OrthographicSize() / (near * 0.6f));
    input->OnPinch(in);
    const float overshot = camera->OrthographicSize();
    EXPECT_LT(overshot, near);
    EXPECT_GT(overshot, near - (1000 - near) / 2);
    Frames(10);  // no spring-back while the fingers hold
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), overshot);
    auto end = Pinch(0, {400, 300}, {}, 1);
    input->OnEndPinch(end);
    Frames(1);
    const float gap = near - camera->OrthographicSize();
    // 60 frames a second close about 17.7 % of the gap each.
    EXPECT_NEAR(gap / (near - overshot), 1 - 0.177, 0.01);
    // Each frame takes a share of what is left, so the size closes in on the limit and is compared
    // with a tolerance.
    Frames(300);
    EXPECT_NEAR(camera->OrthographicSize(), near, 0.5);

    // Asks for a size of 1500, which is 500 past the far limit.
    Gesture({Pinch(2, {400, 300}, {}, camera->OrthographicSize() / 1500.0f)});
    EXPECT_GT(camera->OrthographicSize(), 1000);
    EXPECT_LT(camera->OrthographicSize(), 1000 + (1000 - near) / 2);
    Frames(400);
    EXPECT_NEAR(camera->OrthographicSize(), 1000, 0.5);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);
}

TEST_F(IslandCameraTest, TheBoundsCapTheViewWhateverTheFarLimit) {
    // An island of 800 x 400 world units on an 800 x 600 screen.
    Bind({{100, 50, 0}, {400, 200, 0}});
    // Longer than the 72 frames of the opening zoom.
    Frames(80);
    // The bounds are a centre and half extents: x from -300 to 500, y from -150 to 250. Half the
    // height of 400 caps the size at 200, and the width of about 533 then fits into 800.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 200);
    const float w = 2 * 200 * camera->Aspect();
    EXPECT_GE(CameraPosition().x - w / 2, -300 - 1e-3);
    EXPECT_LE(CameraPosition().x + w / 2, 500 + 1e-3);
    Gesture({Pinch(1, {400, 300}, {-5000, -5000}, 1)});
    // The drag asks for far more than there is room for, so the view's right and top edges stop on
    // the bounds.
    EXPECT_FLOAT_EQ(CameraPosition().x + w / 2, 500);
    EXPECT_FLOAT_EQ(CameraPosition().y + 200, 250);
}

TEST_F(IslandCameraTest, WhileDisabledThePlayerCannotMoveItButScriptsStillPlay) {
    BindAndSettle();
    int tutorial = 0;
    view->PushDisableInputRequest(&tutorial);
    const Vector3 before = CameraPosition();
    const float size = camera->OrthographicSize();
    // Drag, spread and fling speed come in one gesture, so a leak through any of them shows in the
    // position or the size.
    Gesture({Pinch(2, {400, 300}, {50, 50}, 1.3f)}, {900, 0});
    EXPECT_EQ(CameraPosition(), before);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size);
    view->ScrollTo(Vector2{200, 0}, 0.5f);
    Frames(5);
    // With control enabled this press would stop the move. Here the move goes on and arrives, as 5
    // + 40 frames outlast its 30.
    PressOnIsland();
    EXPECT_EQ(view->Mode(), Mode::Destination);
    Frames(40);
    EXPECT_EQ(CameraPosition(), Vector3(200, 0, -10));
    view->PopDisableInputRequest(&tutorial);
    EXPECT_EQ(FrameRate(), FPSLimiter::LimitedFPSDefault);
}

TEST_F(IslandCameraTest, TakesOverWhereAnotherCameraEnded) {
    BindAndSettle();
    auto* other = GameObject::Create("Cinematic")->AddComponent<Camera>();
    other->GetGameObject()->SetLocalPosition({120, -80, -10});
    other->SetOrthographicSize(450);
    view->AlignWithCamera(*other);
    // No frame runs in between: the alignment takes effect at once.
    EXPECT_EQ(CameraPosition(), Vector3(120, -80, -10));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 450);
}

}  // namespace
}  // namespace Korv
