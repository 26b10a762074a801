// Scroll views on the manual clock: dragging, clamping, elastic snap-back,
// flinging with inertia, the normalised position and the scrollbar.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

// Fixture for a vertical-only scroll view whose content is 1000 units tall in a 200-unit window,
// which leaves 800 units to scroll. Tests that need another movement type or no inertia set it
// themselves; the others run on the component's defaults, which the overscroll and fling tests
// show to be elastic with inertia on.
class ScrollRectTest : public UITest {
protected:
    void SetUp() override {
        MakeEventSystem();
        GameObject* canvas = MakeCanvas();
        // A 200 x 200 view at the screen centre (x 300..500, y 200..400) over
        // 1000-unit-tall content hanging from its top.
        view = Box(canvas, "view", {200, 200});
        // Gives the pointer a graphic to land on, since the content gets none here.
        view->GetGameObject()->AddComponent<Image>();
        view->GetGameObject()->AddComponent<RectMask2D>();
        content = Box(view->GetGameObject(), "content", {0, 1000});
        // Anchored and pivoted at the top edge, so an anchored y of 0 shows the top of the
        // content.
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Frames(1);
    }
    // Scroll offset in units: 0 at the top, growing as the content moves up, 800 (1000 - 200) at
    // the bottom.
    float Y() const { return content->AnchoredPosition().y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    scroll->SetInertia(false);
    // The drag starts where the pointer passed the threshold (y 270) and
    // follows it from there to 350.
    Drag({400, 250}, {400, 350}, 5);
    EXPECT_NEAR(Y(), 80, 1e-3f);
    // The normalised position runs the other way, 1 at the top and 0 at the bottom, so 80 of 800
    // gives 0.9.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 80.0f / 800, 1e-4f);
    Frames(10);
    EXPECT_NEAR(Y(), 80, 1e-3f) << "no inertia: it stays where it was left";
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtBothEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    Drag({400, 300}, {400, 200}, 4);  // pulling the top down: nothing above
    EXPECT_NEAR(Y(), 0, 1e-3f);
    // Eight drags add up to 1008 units, more than the 800 available, so the last ones must be cut
    // off at the end.
    for (int i = 0; i < 8; ++i) Drag({400, 210}, {400, 399}, 3);  // 126 units each
    EXPECT_NEAR(Y(), 800, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollRectTest, ElasticOverscrollSpringsBack) {
    // The final false leaves the pointer down, so the overscroll can be read before the spring
    // takes over.
    Drag({400, 300}, {400, 200}, 4, false);
    float pulled = Y();
    EXPECT_LT(pulled, 0) << "pulled past the top";
    EXPECT_GT(pulled, -100) << "with rubber-band resistance";
    Release({400, 200});
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_NEAR(Y(), 0, 0.5f);
    // An exact comparison: the spring has to come to rest at zero velocity, not just creep towards
    // it.
    EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollRectTest, FlingKeepsMovingAndDecelerates) {
    Drag({400, 210}, {400, 390}, 3);  // 60 units per 1/60 s frame
    float released = Y();
    // 60 units a frame is 3600 units per second, so 500 leaves ample room for smoothing of the
    // velocity.
    ASSERT_GT(scroll->Velocity().y, 500);
    Frames(1);
    float first = Y() - released;
    EXPECT_GT(first, 0);
    float prev = Y();
    float lastStep = first;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        float step = Y() - prev;
        EXPECT_LE(step, lastStep + 1e-3f) << "frame " << i;
        lastStep = step;
        prev = Y();
    }
    // Eventually it stops; far enough, it is held at the bottom end.
    Frames(600);
    EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
    EXPECT_GT(Y(), released);
    // The half unit allows for the elastic end, where the content settles near 800 rather than
    // being cut off at it.
    EXPECT_LE(Y(), 800 + 0.5f);
}

TEST_F(ScrollRectTest, FlingDistanceFollowsTheDecelerationRate) {
    // Keeps the ends of the content out of the sum, so only the deceleration acts on the velocity.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetVelocity({0, 600});
    Frames(1);
    // One frame: v * rate^dt * dt.
    float expected = 600 * std::pow(0.135f, 1.0f / 60) / 60;
    EXPECT_NEAR(Y(), expected, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbar) {
    GameObject* barObject = Box(view->GetGameObject(), "bar", {20, 200})->GetGameObject();
    RectTransform* handle = Box(barObject, "handle", {0, 0});
    auto* bar = barObject->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    Vector2 reported{-1, -1};
    scroll->OnValueChanged.Add([&](Vector2 v) { reported = v; });

    scroll->SetVerticalNormalizedPosition(0.25f);
    // A quarter from the bottom is three quarters from the top: 0.75 x 800.
    EXPECT_NEAR(Y(), 600, 1e-3f);
    Frames(1);
    EXPECT_NEAR(reported.y, 0.25f, 1e-4f);
    // The handle size is the visible share of the content, 200 / 1000.
    EXPECT_NEAR(bar->Size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(handle->AnchorMin().y, 0.2f, 1e-4f);  // 0.25 x (1 - 0.2)

    bar->SetValue(1);  // dragging the bar moves the view
    // Read without running a frame, so the bar must move the content from within SetValue.
    EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewStaysPut) {
    content->SetSizeDelta({0, 50});
    Frames(1);
    // The content is 150 units shorter than the view; whatever the drag shifts must be undone
    // within the two seconds that follow.
    Drag({400, 300}, {400, 350}, 2);
    Frames(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsWithoutClicking) {
    scroll->SetInertia(false);
    RectTransform* row = Box(content->GetGameObject(), "row", {200, 50});
    // A 50-unit strip along the top of the content, at screen y 350..400 while unscrolled, so both
    // the tap and the first drag start on the button.
    row->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50});
    row->GetGameObject()->AddComponent<Image>();
    int clicks = 0;
    row->GetGameObject()->AddComponent<Button>()->OnClick.Add([&] { ++clicks; });
    Tap({400, 380});
    EXPECT_EQ(clicks, 1);
    Drag({400, 380}, {400, 260}, 4);
    EXPECT_EQ(clicks, 1);
    // Inertia is off, yet the content still returns: the elastic spring does not depend on it.
    Frames(120);
    EXPECT_NEAR(Y(), 0, 0.5f) << "pulled past the top and sprung back";
    Drag({400, 260}, {400, 380}, 4);  // the drag begins at 290
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Y(), 90, 0.5f);
}

}  // namespace
}  // namespace Korv::UI
