// The frame-rate limiter's requester set and the touch-target sizing.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/popups/DPTarget.h"
#include "ui/popups/FPSLimiter.h"

namespace Korv {
namespace {

// Checks that the limiter keeps the target frame rate at 60 while at least one requester is held
// and at 30 otherwise, and that a touch area is sized from the screen density. The fixture gives
// each limiter test one fresh limiter; the tests push and pop addresses and read the rate back
// from Application. The sizing is checked first as a plain function over a table, then through a
// component that reads Screen.
class FPSLimiterTest : public Testing::EngineTest {
protected:
    FPSLimiterTest() { limiter = GameObject::Create("FPSLimiter")->AddComponent<FPSLimiter>(); }
    FPSLimiter* limiter = nullptr;
    // Only the addresses tell the two apart, since both hold 0.
    const int a = 0, b = 0;  // two requesters
};

TEST_F(FPSLimiterTest, StartsLowAndSurvivesSceneLoads) {
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_TRUE(limiter->GetGameObject()->IsPersistent());
    EXPECT_EQ(FPSLimiter::Instance(), limiter);
}

TEST_F(FPSLimiterTest, ARequesterIsHeldOnceHoweverOftenItPushes) {
    limiter->PushUnlimitedFPSRequest(&a);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    limiter->PushUnlimitedFPSRequest(&a);
    // One pop undoes both pushes. A counter would still stand at 1 here and keep the rate at 60.
    limiter->PopUnlimitedFPSRequest(&a);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(limiter->RequesterCount(), 0u);
}

TEST_F(FPSLimiterTest, TheRateStaysHighUntilEveryRequesterHasPopped) {
    limiter->PushUnlimitedFPSRequest(&a);
    limiter->PushUnlimitedFPSRequest(&b);
    limiter->PopUnlimitedFPSRequest(&a);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    limiter->PopUnlimitedFPSRequest(&a);  // no longer held: changes nothing
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    limiter->PopUnlimitedFPSRequest(&b);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(FPSLimiterTest, PoppingWithNothingHeldSetsTheLowRate) {
    // Set by hand, so the 30 below can only come from the pop, which writes the rate even when it
    // removes nothing.
    Application::SetTargetFrameRate(60);
    limiter->PopUnlimitedFPSRequest(&a);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

struct TouchCase {
    const char* name;
    float dpi, scale;
    Vector2 target, max, expected;
};

TEST(DPTargetSize, FortyEightDpBoundedByTheTargetAndTheMaximum) {
    // The size is 48 * dpi / 160 / scale, cut to the maximum and then raised to the target on each
    // axis. For 480 dpi and target {100, 30}: 144 is cut to 80, x rises to 100 and y stays 80.
    const TouchCase cases[] = {
        {"480 dpi: 144 before the clamp", 480, 1, {20, 20}, {80, 80}, {80, 80}},
        {"scale halves the size", 480, 2, {20, 20}, {80, 80}, {72, 72}},
        {"a larger target keeps its own size", 480, 1, {100, 30}, {80, 80}, {100, 80}},
        {"target above the size, below the maximum", 160, 1, {60, 10}, {80, 80}, {60, 48}},
        {"unknown density counts as 96", 96, 1, {10, 10}, {80, 80}, {28.8f, 28.8f}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 size = DPTarget::TouchAreaSize(c.dpi, c.scale, c.target, c.max);
        EXPECT_NEAR(size.x, c.expected.x, 1e-4);
        EXPECT_NEAR(size.y, c.expected.y, 1e-4);
    }
}

class DPTargetTest : public Testing::EngineTest {};

TEST_F(DPTargetTest, InitializeSizesTheTouchAreaFromTheScreenDensity) {
    Screen::SetDpi(0);  // the platform reports none: 96
    GameObject* targetObject = GameObject::Create("Target");
    auto* target = UI::RectTransform::Of(targetObject);
    target->SetSizeDelta({20, 20});
    GameObject* touch = GameObject::Create("Touch", targetObject);
    auto* self = UI::RectTransform::Of(touch);
    auto* dp = touch->AddComponent<DPTarget>();
    dp->SetSelfTransform(self);
    dp->SetTargetTransform(target);
    EXPECT_EQ(dp->MaxSize(), (Vector2{80, 80}));
    dp->Initialize(nullptr);
    EXPECT_NEAR(self->SizeDelta().x, 28.8f, 1e-4);
    Screen::SetDpi(480);
    // Initializing again recomputes the size from the new density: 144, cut to the maximum of 80.
    dp->Initialize(nullptr);
    EXPECT_EQ(self->SizeDelta(), (Vector2{80, 80}));
    // The density is static and outlives this test, so it goes back to none.
    Screen::SetDpi(0);
}

}  // namespace
}  // namespace Korv
