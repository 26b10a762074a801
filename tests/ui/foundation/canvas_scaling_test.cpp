// Canvas scaling by screen size and density, the safe-area rectangle and
// the orientation listener.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/KorvCanvasScaler.h"
#include "ui/SafeAreaRect.h"
#include "ui/ScreenOrientationListener.h"

namespace Korv {
namespace {

using Testing::UIFoundationTest;

// Checks that the canvas scaler turns screen size and density into a scale factor, that safe-area
// anchors follow a given rectangle, and that a rotation triggers a refit. Tests first set the
// global Screen state, then add the component or call its entry point, and read the result from
// the canvas or the RectTransform. Adding a scaler applies its scale at once; later changes are
// picked up by an explicit Handle() or by running a frame.
class CanvasScalerTest : public UIFoundationTest {
protected:
    KorvCanvasScaler* AddScaler() { return canvasObject->AddComponent<KorvCanvasScaler>(); }
};

struct DpiCase {
    const char* name;
    int width, height;
    float dpi;
    float expected;
};

// The expected values fit height / 720 * (1 - (inches - 2.69) * 0.025), where inches is height /
// dpi and the bracket applies above 2.69 inches. The tablet gives 1536 / 264 = 5.818 inches, so
// 1536 / 720 * (1 - 3.128 * 0.025) = 1.9665. For 20000 pixels at 96 dpi the bracket is about -4.1,
// and the floor of 0.25 takes over.
TEST_F(CanvasScalerTest, DpiModeScalesWithTheScreenAndDampensLargeScreens) {
    const DpiCase cases[] = {
        {"phone landscape", 2340, 1080, 400, 1.4996f},
        {"tablet", 2048, 1536, 264, 1.9665f},
        {"exactly at the threshold is not dampened", 500, 269, 100, 269.0f / 720.0f},
        {"dampening below zero gives the minimum", 20000, 20000, 96, 0.25f},
        {"no reported density counts as 96", 1280, 720, 0, 1 - (7.5f - 2.69f) * 0.025f},
    };
    for (const DpiCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Screen::SetDpi(c.dpi);
        KorvCanvasScaler* scaler = AddScaler();
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);
        EXPECT_NEAR(scaler->CanvasScaleFactor(), c.expected, 1e-4f);
        // The cases share one canvas, so the old scaler is destroyed, a frame runs and the scale
        // goes back to 1. Otherwise a case whose scaler did nothing could pass on a leftover
        // value.
        Component::Destroy(scaler);
        Frames(1);
        canvas->SetScaleFactor(1);
    }
}

TEST_F(CanvasScalerTest, OtherModes) {
    Screen::SetSize(2560, 1440);
    Screen::SetDpi(192);
    KorvCanvasScaler* scaler = AddScaler();

    scaler->SetUIScaleMode(KorvCanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1.25f);
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.25f);

    // Physical size is the density relative to 96 dpi times the scaler's own factor: 192 / 96 *
    // 1.5 = 3.
    scaler->SetUIScaleMode(KorvCanvasScaler::ScaleMode::ConstantPhysicalSize);
    scaler->SetScaleFactor(1.5f);
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 192.0f / 96.0f * 1.5f);

    scaler->SetUIScaleMode(KorvCanvasScaler::ScaleMode::ScaleWithScreenSize);
    // A match of 0 uses the width ratio alone: 2560 / 1280 = 2.
    scaler->SetMatchWidthOrHeight(0);
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2560.0f / 1280.0f);

    // Half way between matching the width (2) and the height (2): the
    // logarithmic blend of two equal ratios is that ratio.
    Screen::SetSize(2560, 720);
    // At 2560x720 the width ratio is 2 and the height ratio 1. Halfway between their logarithms
    // lies sqrt(2 * 1), about 1.414, where an arithmetic mean would give 1.5.
    scaler->SetMatchWidthOrHeight(0.5f);
    scaler->Handle();
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(2.0f * 1.0f), 1e-5f);

    scaler->SetReferencePixelsPerUnit(64);
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->ReferencePixelsPerUnit(), 64.0f);
}

TEST_F(CanvasScalerTest, FollowsScreenChangesEveryFrame) {
    Screen::SetSize(1280, 720);
    // At 800 dpi both sizes stay under the 2.69 inch threshold (720 / 800 = 0.9, 1080 / 800 =
    // 1.35), so the plain height ratios 1 and 1.5 come out undampened.
    Screen::SetDpi(800);
    AddScaler();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    Screen::SetSize(1920, 1080);
    Frames(1);
    EXPECT_NEAR(canvas->ScaleFactor(), 1.5f, 1e-5f);
}

TEST_F(CanvasScalerTest, DisablingResetsTheCanvas) {
    Screen::SetSize(2340, 1080);
    Screen::SetDpi(400);
    KorvCanvasScaler* scaler = AddScaler();
    scaler->SetReferencePixelsPerUnit(50);
    scaler->Handle();
    // Proves the canvas was really scaled first; without this the check for 1 after disabling
    // could pass with nothing to reset.
    ASSERT_GT(canvas->ScaleFactor(), 1.4f);
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->ReferencePixelsPerUnit(), 100.0f);
}

TEST_F(CanvasScalerTest, NestedAndWorldSpaceCanvasesAreNeverScaled) {
    Screen::SetSize(2340, 1080);
    Screen::SetDpi(400);
    GameObject* nestedObject = AddUIObject("Nested");
    auto* nested = nestedObject->AddComponent<UI::Canvas>();
    nestedObject->AddComponent<KorvCanvasScaler>();
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 1.0f) << "a nested canvas reads its root's scale";

    GameObject* worldObject = GameObject::Create("World");
    auto* world = worldObject->AddComponent<UI::Canvas>();
    // The mode is set before the scaler is added, because adding one applies a scale immediately.
    world->SetRenderMode(UI::RenderMode::WorldSpace);
    auto* scaler = worldObject->AddComponent<KorvCanvasScaler>();
    scaler->Handle();
    EXPECT_FLOAT_EQ(world->ScaleFactor(), 1.0f);
}

TEST_F(CanvasScalerTest, AReferenceOfZeroKeepsTheLastScale) {
    Screen::SetSize(1920, 1080);
    Screen::SetDpi(800);
    KorvCanvasScaler* scaler = AddScaler();
    ASSERT_NEAR(canvas->ScaleFactor(), 1.5f, 1e-5f);
    // A zero reference would mean dividing by zero, so the scaler must leave the canvas at 1080 /
    // 720 = 1.5.
    scaler->SetReferenceResolution({0, 0});
    scaler->Handle();
    EXPECT_NEAR(canvas->ScaleFactor(), 1.5f, 1e-5f);
}

class SafeAreaTest : public UIFoundationTest {
protected:
    SafeAreaTest() : UIFoundationTest(1000, 500) {}
};

// Margins are pixels of inset that the layout already allows for; anchors are fractions of the
// 1000x500 screen.
struct SafeAreaCase {
    const char* name;
    RectF safeArea;
    float leftMargin, rightMargin, bottomMargin, topMargin;
    Vector2 anchorMin, anchorMax;
};

// An inset moves an anchor by the part that exceeds its margin. On the left, (120 - 100) / 1000 =
// 0.02, while 80 against 100 stays at 0. At the top, 500 - 450 = 50 less 20 leaves 30, and 1 - 30
// / 500 = 0.94.
TEST_F(SafeAreaTest, FitsTheAnchorsToTheSafeArea) {
    const SafeAreaCase cases[] = {
        {"whole screen", {0, 0, 1000, 500}, 0, 0, 0, 0, {0, 0}, {1, 1}},
        {"left inset smaller than its margin", {80, 0, 920, 500}, 100, 0, 0, 0, {0, 0}, {1, 1}},
        {"left inset beyond its margin", {120, 0, 880, 500}, 100, 0, 0, 0, {0.02f, 0}, {1, 1}},
        {"notch on the right and a home bar", {0, 40, 900, 460}, 0, 0, 0, 0, {0, 0.08f}, {0.9f, 1}},
        {"top inset partly covered", {0, 0, 1000, 450}, 0, 0, 0, 20, {0, 0}, {1, 0.94f}},
    };
    for (const SafeAreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = AddUIObject("Safe");
        auto* safe = object->AddComponent<SafeAreaRect>();
        safe->SetHorizontal(true, c.leftMargin, c.rightMargin);
        safe->SetVertical(true, c.bottomMargin, c.topMargin);
        safe->FitToSafeArea(c.safeArea);
        UI::RectTransform* rect = UI::RectTransform::Of(object);
        EXPECT_NEAR(rect->AnchorMin().x, c.anchorMin.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMin().y, c.anchorMin.y, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().x, c.anchorMax.x, 1e-5f);
        EXPECT_NEAR(rect->AnchorMax().y, c.anchorMax.y, 1e-5f);
    }
}

TEST_F(SafeAreaTest, AnAxisSwitchedOffSpansTheWholeScreen) {
    GameObject* object = AddUIObject("Safe");
    auto* safe = object->AddComponent<SafeAreaRect>();
    safe->SetHorizontal(false);
    // The vertical axis is left at its defaults and still fits: 50 / 500 = 0.1 and (50 + 400) /
    // 500 = 0.9.
    safe->FitToSafeArea({100, 50, 800, 400});
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0, 0.1f}));
    EXPECT_EQ(rect->AnchorMax(), (Vector2{1, 0.9f}));
}

TEST_F(SafeAreaTest, RotatingRefitsInTheFrameTheChangeIsSeen) {
    GameObject::Create("Orientation")->AddComponent<ScreenOrientationListener>();
    Screen::SetSafeArea({50, 0, 900, 500});
    GameObject* object = AddUIObject("Safe");
    object->AddComponent<SafeAreaRect>();
    Frames(1);  // starts: fitted once
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    EXPECT_NEAR(rect->AnchorMin().x, 0.05f, 1e-5f);

    int changes = 0;
    // The event is static and the handler captures a local by reference, so the token has to be
    // removed before this test returns.
    auto token = ScreenOrientationListener::OrientationChangedEvent.Add([&] { ++changes; });
    Screen::SetSize(500, 1000);
    Screen::SetSafeArea({0, 0, 500, 940});
    // One frame must cover both noticing the new size and refitting: the top anchor becomes 940 /
    // 1000 = 0.94.
    Frames(1);
    ScreenOrientationListener::OrientationChangedEvent.Remove(token);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(rect->AnchorMin().x, 0.0f, 1e-5f);
    EXPECT_NEAR(rect->AnchorMax().y, 0.94f, 1e-5f);

    Frames(1);
    EXPECT_EQ(changes, 1) << "no change, no event";
}

}  // namespace
}  // namespace Korv
