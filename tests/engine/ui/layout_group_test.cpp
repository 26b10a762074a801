// Horizontal, vertical and grid groups, layout elements and the fitters.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Fitters.h"
#include "engine/ui/LayoutGroup.h"
#include "support/ui/UITestSupport.h"

namespace Korv::UI {
namespace {

using Testing::UITest;

// Puts children with known preferences into a group, runs the layout, and compares their offsets,
// their sizes and the group's reported size with worked numbers. MakeGroup has to come first,
// since it creates the root that Child fills, and Offset assumes the place where it puts that
// root. Layout runs in UpdateCanvases, or at once through LayoutRebuilder. The aspect-ratio and
// layout-priority tests use no group and read their results without an update.
class LayoutGroupTest : public UITest {
protected:
    // A 300 x 200 group box centred on the canvas (screen x 250..550, y 200..400).
    template <typename Group>
    Group* MakeGroup() {
        canvas = MakeCanvas();
        root = Box(canvas, "group", {300, 200});
        return root->GetGameObject()->AddComponent<Group>();
    }
    // A negative value means the element states no preference, so by default a child has no
    // flexible size. The box starts at 10 x 10, so a child with another size was resized by the
    // group.
    RectTransform* Child(const std::string& name, float prefW, float prefH, float flexW = -1, float flexH = -1) {
        RectTransform* rt = Box(root->GetGameObject(), name, {10, 10});
        auto* e = rt->GetGameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(prefW);
        e->SetPreferredHeight(prefH);
        e->SetFlexibleWidth(flexW);
        e->SetFlexibleHeight(flexH);
        return rt;
    }
    // Position inside the group: from its left edge and from its top edge.
    static Vector2 Offset(const RectTransform* rt) {
        RectF r = rt->WorldRect();
        // Screen y runs upwards, so the distance from the top is 400 minus the child's upper edge.
        // A child at x 260 and y 355, 40 high, gives {10, 5}. The constants hold only for the box
        // MakeGroup places, at scale 1.
        return {r.x - 250, 400 - r.YMax()};
    }
    GameObject* canvas = nullptr;
    RectTransform* root = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalGroupWithPaddingSpacingAndAlignment) {
    // Spare room is 270 - 130 = 140 across and 180 - 40 = 140 down. Centre puts the first child at
    // 10 + 70 = 80 and right at 10 + 140 = 150; middle is 5 + 70 = 75 and lower 5 + 140 = 145.
    struct Case {
        TextAnchor alignment;
        float firstX, firstY;  // offset of the first child inside the group
    };
    // Children 50 x 40 and 70 x 40, spacing 10, padding l10 r20 t5 b15:
    // the row is 130 wide, the padded area 270 x 180.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 10, 5},     {TextAnchor::UpperCenter, 80, 5},  {TextAnchor::UpperRight, 150, 5},
        {TextAnchor::MiddleLeft, 10, 75},   {TextAnchor::MiddleCenter, 80, 75}, {TextAnchor::LowerRight, 150, 145},
    };
    auto* group = MakeGroup<HorizontalLayoutGroup>();
    group->SetPadding({10, 20, 5, 15});
    group->SetSpacing(10);
    // With expansion on, the children's slots would take up the spare room, and alignment could no
    // longer move the row as a whole.
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("a", 50, 40);
    RectTransform* b = Child("b", 70, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        group->SetChildAlignment(c.alignment);
        UpdateCanvases();
        EXPECT_NEAR(Offset(a).x, c.firstX, 1e-3f);
        EXPECT_NEAR(Offset(a).y, c.firstY, 1e-3f);
        // The second child starts one child width and one spacing further on: 50 + 10.
        EXPECT_NEAR(Offset(b).x, c.firstX + 60, 1e-3f);
        EXPECT_EQ(a->Size(), (Vector2{50, 40}));
        EXPECT_EQ(b->Size(), (Vector2{70, 40}));
    }
    // The preferred size adds padding, children and spacing, 160 x 60, and does not depend on the
    // 300 x 200 box.
    EXPECT_EQ(group->PreferredWidth(), 10 + 50 + 10 + 70 + 20);
    EXPECT_EQ(group->PreferredHeight(), 5 + 40 + 15);
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesSurplusByFlexibleSize) {
    auto* group = MakeGroup<HorizontalLayoutGroup>();
    // Turned off so that only the flexible weights decide who gets the surplus.
    group->SetChildForceExpandWidth(false);
    RectTransform* fixed = Child("fixed", 100, 20);
    RectTransform* one = Child("one", 0, 20, 1);
    RectTransform* two = Child("two", 0, 20, 2);
    UpdateCanvases();
    EXPECT_NEAR(fixed->Width(), 100, 1e-3f);
    // The fixed child takes 100 of 300, and the remaining 200 is split 1 to 2. These two prefer
    // width 0, so their share is their whole width.
    EXPECT_NEAR(one->Width(), 200.0f / 3, 1e-3f);
    EXPECT_NEAR(two->Width(), 400.0f / 3, 1e-3f);
    // Force-expand heights: every child fills the row's height.
    EXPECT_NEAR(one->Height(), 200, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalGroupReportsPaddingPlusChildrenAndSpacing) {
    auto* group = MakeGroup<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the first child's offset of 12 from the top shows.
    group->SetPadding({0, 0, 12, 8});
    group->SetSpacing(10);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Child("a", 80, 50);
    RectTransform* b = Child("b", 80, 50);
    UpdateCanvases();
    // Padding 12 + 8, plus two children of 50 with a spacing of 10 between them.
    EXPECT_EQ(group->PreferredHeight(), 20 + 110);
    EXPECT_NEAR(Offset(a).y, 12, 1e-3f);
    // 12 of padding, 50 for the first child and 10 of spacing.
    EXPECT_NEAR(Offset(b).y, 72, 1e-3f);
    EXPECT_NEAR(a->Width(), 300, 1e-3f);  // force-expanded across the column
}

TEST_F(LayoutGroupTest, UncontrolledChildrenKeepTheirSizeAndAlignInTheirSlot) {
    auto* group = MakeGroup<VerticalLayoutGroup>();
    // With control off in both directions the group may move the child but must leave its size
    // alone.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::UpperRight);
    // A plain Box without a LayoutElement: its own 40 x 30 rectangle is the only size the group
    // can go by.
    RectTransform* a = Box(root->GetGameObject(), "a", {40, 30});
    UpdateCanvases();
    EXPECT_EQ(a->Size(), (Vector2{40, 30}));
    // The slot is the full 300 wide, so right alignment puts the child at 300 - 40 = 260.
    EXPECT_NEAR(Offset(a).x, 260, 1e-3f);
    EXPECT_NEAR(Offset(a).y, 0, 1e-3f);
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoSpaceAndActivationRelaysOut) {
    auto* group = MakeGroup<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    RectTransform* a = Child("a", 50, 10);
    RectTransform* b = Child("b", 50, 10);
    RectTransform* c = Child("c", 50, 10);
    b->GetGameObject()->SetActive(false);
    c->GetGameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    UpdateCanvases();
    // Only the first child counts: the second is inactive and the third opts out although it is
    // active.
    EXPECT_EQ(group->PreferredWidth(), 50);
    // Nothing marks the group as changed by hand; activating the child has to make the next update
    // lay it out again.
    b->GetGameObject()->SetActive(true);
    UpdateCanvases();
    EXPECT_EQ(group->PreferredWidth(), 100);
    // No spacing is set, so the second child starts right behind the first one's 50 units.
    EXPECT_NEAR(Offset(b).x, 50, 1e-3f);
    (void)a;
}

TEST_F(LayoutGroupTest, GridPlacesCellsByCornerAxisAndConstraint) {
    struct Case {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::StartAxis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<Vector2> offsets;  // of children 0..4
    };
    // Cells 50 x 40, spacing 10 x 5, padding 5 all round, five children.
    const Case cases[] = {
        {"flexible: five fit in a row of 300", GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Horizontal, GridLayoutGroup::Constraint::Flexible, 0,
         {{5, 5}, {65, 5}, {125, 5}, {185, 5}, {245, 5}}},
        {"two columns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount, 2, {{5, 5}, {65, 5}, {5, 50}, {65, 50}, {5, 95}}},
        {"two rows, column first", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount, 2, {{5, 5}, {5, 50}, {65, 5}, {65, 50}, {125, 5}}},
        {"from the upper right", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::StartAxis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount, 2, {{65, 5}, {5, 5}, {65, 50}, {5, 50}, {65, 95}}},
    };
    // One step is 50 + 10 = 60 across and 40 + 5 = 45 down, so columns start at 5, 65, 125 and
    // rows at 5, 50, 95. Five cells need 5 * 50 + 4 * 10 = 290, exactly the padded width. From the
    // upper right the two-column block keeps its place at the left, and only the filling order
    // inside it is mirrored.
    auto* grid = MakeGroup<GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    grid->SetPadding({5, 5, 5, 5});
    std::vector<RectTransform*> kids;
    // The cells start at 1 x 1, so the 50 x 40 checked below can only come from the grid.
    for (int i = 0; i < 5; ++i) kids.push_back(Box(root->GetGameObject(), "cell" + std::to_string(i), {1, 1}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        // The flexible case has no count. Zero would not be stored as such anyway, since the
        // setter raises it to 1.
        if (c.count > 0) grid->SetConstraintCount(c.count);
        // Grid and children are reused, so each case also shows that changed settings lead to a
        // new layout.
        UpdateCanvases();
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Offset(kids[i]).x, c.offsets[i].x, 1e-3f) << "child " << i;
            EXPECT_NEAR(Offset(kids[i]).y, c.offsets[i].y, 1e-3f) << "child " << i;
            EXPECT_EQ(kids[i]->Size(), (Vector2{50, 40}));
        }
    }
}

TEST_F(LayoutGroupTest, GridAlignsTheBlockAndReportsItsSize) {
    auto* grid = MakeGroup<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Three children in two columns need two rows, which makes the block 2 * 100 by 2 * 50.
    grid->SetConstraintCount(2);
    grid->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* a = Box(root->GetGameObject(), "a", {1, 1});
    Box(root->GetGameObject(), "b", {1, 1});
    Box(root->GetGameObject(), "c", {1, 1});
    UpdateCanvases();
    // Block 200 x 100 centred in 300 x 200.
    EXPECT_NEAR(Offset(a).x, 50, 1e-3f);
    // Half of the spare height: (200 - 100) / 2.
    EXPECT_NEAR(Offset(a).y, 50, 1e-3f);
    EXPECT_EQ(grid->PreferredWidth(), 200);
    EXPECT_EQ(grid->PreferredHeight(), 100);
    grid->SetConstraintCount(0);
    // The count is kept at 1 or more, since a grid with no columns could not hold a child.
    EXPECT_EQ(grid->ConstraintCount(), 1);
}

TEST_F(LayoutGroupTest, ContentSizeFitterSizesAGroupToItsChildren) {
    auto* group = MakeGroup<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(4);
    // The fitter sits on the same object as the group, so it can size the box from the totals the
    // group reports for its rows.
    auto* fitter = root->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    for (int i = 0; i < 3; ++i) {
        auto* e = Box(root->GetGameObject(), "row", {10, 10})->GetGameObject()->AddComponent<LayoutElement>();
        e->SetPreferredHeight(30);
        // A minimum width is given because the fitter uses MinSize across; no preferred width is
        // set.
        e->SetMinWidth(120);
    }
    UpdateCanvases();
    // Three rows of 30 and two gaps of 4 make 98. Across the column widths do not add up: the
    // widest minimum, 120, counts.
    EXPECT_NEAR(root->Height(), 98, 1e-3f);
    EXPECT_NEAR(root->Width(), 120, 1e-3f);
    // The fitter marks the height as driven by a controller, one bit in a mask of the values being
    // driven.
    EXPECT_TRUE(root->Driven() & DrivenSizeDeltaY);
}

TEST_F(LayoutGroupTest, AspectRatioFitterModes) {
    canvas = MakeCanvas();
    RectTransform* parent = Box(canvas, "parent", {400, 200});
    RectTransform* child = Box(parent->GetGameObject(), "child", {100, 100});
    auto* fitter = child->GetGameObject()->AddComponent<AspectRatioFitter>();
    // The ratio is width divided by height.
    fitter->SetAspectRatio(2);

    fitter->SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
    // Width 100 is kept and the height becomes 100 / 2. No canvas update is run: the fitter acts
    // as soon as its mode is set.
    EXPECT_EQ(child->Size(), (Vector2{100, 50}));
    // The box already has the right shape, so nothing changes yet. Setting the height to 80 below
    // shows which side leads: the width follows to 160.
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::HeightControlsWidth);
    EXPECT_EQ(child->Size(), (Vector2{100, 50}));
    child->SetSizeDelta({child->SizeDelta().x, 80});
    EXPECT_EQ(child->Size(), (Vector2{160, 80}));

    fitter->SetAspectRatio(1);
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    // The largest square inside 400 x 200 has side 200; the smallest one covering it, in the next
    // mode, has side 400.
    EXPECT_EQ(child->Size(), (Vector2{200, 200}));
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    EXPECT_EQ(child->Size(), (Vector2{400, 400}));
    // The child must follow a change of its parent's size too: covering 100 x 300 takes a square
    // of 300.
    parent->SetSizeDelta({100, 300});
    EXPECT_EQ(child->Size(), (Vector2{300, 300}));
}

TEST_F(LayoutGroupTest, LayoutElementPriorityDecidesTheReportedSize) {
    canvas = MakeCanvas();
    RectTransform* rt = Box(canvas, "box", {10, 10});
    auto* low = rt->GetGameObject()->AddComponent<LayoutElement>();
    auto* high = rt->GetGameObject()->AddComponent<LayoutElement>();
    low->SetPreferredWidth(300);
    high->SetPreferredWidth(120);
    // The larger width belongs to the lower priority, so an answer of 120 shows that priority
    // decides and not the maximum.
    high->SetLayoutPriority(2);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 120);
    high->SetPreferredWidth(-1);  // no value: the lower priority applies
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 300);
    // Neither element sets a flexible width, and an unset value is reported as 0, not as -1.
    EXPECT_EQ(LayoutUtility::GetFlexibleWidth(rt), 0);
}

TEST_F(LayoutGroupTest, ForcedRebuildLaysOutAtOnce) {
    auto* group = MakeGroup<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    RectTransform* a = Child("a", 50, 10);
    RectTransform* b = Child("b", 60, 10);
    // Replaces UpdateCanvases here: positions and sizes must be final when the call returns.
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_NEAR(Offset(b).x, 50, 1e-3f);
    EXPECT_NEAR(a->Width(), 50, 1e-3f);
    // The group records that it controls the child's position.
    EXPECT_TRUE(a->Driven() & DrivenAnchoredPositionX);
}

}  // namespace
}  // namespace Korv::UI
