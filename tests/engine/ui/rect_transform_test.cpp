// Rectangles under a scaled screen canvas: anchors, pivots, stretching and
// the conversions between screen points and rectangles.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

// Places boxes under canvases of scale 1 or 2 and compares their screen rectangles with worked
// numbers. Size, SizeDelta and anchored positions are in canvas units, while WorldRect is in
// screen pixels with y running upwards, so at scale 2 the expected pixels are doubled. Rectangles
// are read straight after a change, because moving, resizing or reparenting must take effect at
// once; only the screen resize is followed by UpdateCanvases.
class RectTransformTest : public UITest {};

// The fields are compared one by one with a small tolerance, so a failure names the one that is
// off and float noise does not matter.
void ExpectRect(const RectF& actual, RectF expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(RectTransformTest, CanvasCoversTheScreenAtItsScaleFactor) {
    GameObject* canvas = MakeCanvas(2.0f);
    RectTransform* rt = canvas->GetComponent<RectTransform>();
    // 800 x 600 pixels divided by the scale factor 2.
    EXPECT_EQ(rt->Size(), (Vector2{400, 300}));
    ExpectRect(rt->WorldRect(), {0, 0, 800, 600});

    Screen::SetSize(1000, 500);
    // The canvas takes on the new screen size during this update, giving 1000 / 2 by 500 / 2.
    UpdateCanvases();
    EXPECT_EQ(rt->Size(), (Vector2{500, 250}));
    ExpectRect(rt->WorldRect(), {0, 0, 1000, 500});
}

// Anchors are fractions of the parent, and sizeDelta is added to the span between them. For the
// insets case the span is the full 400 x 300, so -20 and -40 leave 380 x 260, centred at {10, 20};
// doubled, that is {20, 40, 760, 520}. For the top-left case the pivot lands at (10, 280) and the
// box hangs 50 below it, from y 230, or 460 in pixels.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    RectF expectedScreen;  // at scale 2 on an 800 x 600 screen (canvas 400 x 300)
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangleInScreenPixels) {
    const AnchorCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {300, 250, 200, 100}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {20, 460, 200, 100}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, {710, 10, 80, 80}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {20, 40, 760, 520}},
        {"stretched horizontally at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {0, 520, 800, 60}},
        {"pivot moves the box, not the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 50}, {400, 300, 100, 100}},
    };
    GameObject* canvas = MakeCanvas(2.0f);
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes of earlier cases stay on the canvas. That does no harm, since a box's place
        // depends on its parent and not on its siblings.
        RectTransform* rt = Box(canvas, c.name, {0, 0});
        rt->Set(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ExpectRect(rt->WorldRect(), c.expectedScreen);
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizesOrMovesItsPivot) {
    GameObject* canvas = MakeCanvas(1.0f);
    RectTransform* parent = Box(canvas, "parent", {200, 100});
    RectTransform* stretched = Box(parent->GetGameObject(), "stretched", {0, 0});
    // The two arguments are insets for the lower-left and upper-right corners. The parent spans x
    // 300..500 and y 250..350, so the child spans 310..490 and 260..340.
    stretched->Stretch({10, 10}, {-10, -10});
    RectTransform* corner = Box(parent->GetGameObject(), "corner", {20, 20});
    corner->Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20});

    ExpectRect(stretched->WorldRect(), {310, 260, 180, 80});
    // The parent grows around its central pivot to x 200..600 and y 200..400. The stretched child
    // grows with it, while the corner box keeps its size and moves with the corner.
    parent->SetSizeDelta({400, 200});
    ExpectRect(stretched->WorldRect(), {210, 210, 380, 180});
    ExpectRect(corner->WorldRect(), {580, 380, 20, 20});

    // The pivot point stays at (400, 300) and becomes the lower-left corner, so the box shifts by
    // (200, 100) and takes its children along.
    parent->SetPivot({0, 0});
    ExpectRect(parent->WorldRect(), {400, 300, 400, 200});
    ExpectRect(corner->WorldRect(), {780, 480, 20, 20});
}

TEST_F(RectTransformTest, SizeAlongAnAxisAndFromAParentEdge) {
    GameObject* canvas = MakeCanvas(1.0f);
    RectTransform* parent = Box(canvas, "parent", {300, 200});
    RectTransform* child = Box(parent->GetGameObject(), "child", {0, 0});
    // The anchors span the full width of 300 and the lower half of the height, 100.
    child->Set({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});

    child->SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    child->SetSizeWithCurrentAnchors(Axis::Vertical, 40);
    EXPECT_EQ(child->Size(), (Vector2{100, 40}));
    // SizeDelta is the size minus the anchor span: 100 - 300 and 40 - 100.
    EXPECT_EQ(child->SizeDelta(), (Vector2{-200, -60}));

    // The inset is measured inwards from the named edge: 550 - 10 - 50 = 490 here, and 400 - 20 -
    // 30 = 350 for the top.
    child->SetInsetAndSizeFromParentEdge(Edge::Right, 10, 50);
    child->SetInsetAndSizeFromParentEdge(Edge::Top, 20, 30);
    // Parent spans x 250..550, y 200..400.
    ExpectRect(child->WorldRect(), {490, 350, 50, 30});
}

TEST_F(RectTransformTest, ReparentingRefitsAndCanKeepTheWorldPosition) {
    GameObject* canvas = MakeCanvas(1.0f);
    RectTransform* a = Box(canvas, "a", {200, 200}, {-200, 0});
    RectTransform* b = Box(canvas, "b", {100, 100}, {200, 0});
    RectTransform* child = Box(a->GetGameObject(), "child", {0, 0});
    child->Stretch();
    ExpectRect(child->WorldRect(), {100, 200, 200, 200});

    // By default the child keeps its layout values and they are applied to the new parent, so a
    // stretched child now fills b.
    child->SetParent(b);
    ExpectRect(child->WorldRect(), {550, 250, 100, 100});

    RectTransform* fixed = Box(a->GetGameObject(), "fixed", {10, 10}, {5, 5});
    // Taken before the move, as the later checks need the position under the old parent.
    Vector3 before = fixed->GetGameObject()->WorldPosition();
    // The second argument asks for the world position to be kept, so the anchored position has to
    // change instead.
    fixed->SetParent(b, true);
    EXPECT_NEAR(fixed->GetGameObject()->WorldPosition().x, before.x, 1e-3f);
    EXPECT_NEAR(fixed->GetGameObject()->WorldPosition().y, before.y, 1e-3f);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledRectangles) {
    GameObject* canvas = MakeCanvas(2.0f);
    RectTransform* rt = Box(canvas, "box", {50, 50});  // screen 350..450 x 250..350
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {450, 300}, local));
    // The result is relative to the box's centre and in canvas units: (450 - 400) / 2 = 25.
    EXPECT_NEAR(local.x, 25, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // One pixel inside the left and top edges; the next point is one pixel outside the left edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {351, 349}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {349, 300}));
}

TEST_F(RectTransformTest, DriversAreRecordedPerController) {
    GameObject* canvas = MakeCanvas();
    RectTransform* rt = Box(canvas, "box", {10, 10});
    // Only the addresses matter: they stand for two different controllers.
    int a = 0, b = 0;
    rt->AddDriven(&a, DrivenSizeDeltaX);
    rt->AddDriven(&b, DrivenAnchoredPositionY);
    EXPECT_EQ(rt->Driven(), DrivenSizeDeltaX | DrivenAnchoredPositionY);
    // Removes what the first controller recorded and must leave the other's entry in place.
    rt->ClearDriven(&a);
    EXPECT_EQ(rt->Driven(), static_cast<std::uint32_t>(DrivenAnchoredPositionY));
}

}  // namespace
}  // namespace Korv::UI
