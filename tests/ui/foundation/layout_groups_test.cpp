// The game's layout groups: reversible rows, the culture-aware row, the flow
// grid and the layout rebuilder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "support/localization/LocalizationFixture.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/CultureHorizontalLayoutGroup.h"
#include "ui/FlowGridLayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/ReverseHorizontalLayoutGroup.h"
#include "ui/ReverseVerticalLayoutGroup.h"

namespace Korv {
namespace {

using Testing::UIFoundationTest;

// Distance of a laid-out child's left edge from the group's left edge, and
// of its top edge from the group's top edge.
float Left(const UI::RectTransform* child) { return child->AnchoredPosition().x - child->Width() * child->Pivot().x; }
// The anchored position is that of the pivot, with y pointing up from a top anchor, so the sign is
// flipped and the part above the pivot taken off. A child 20 high with pivot 0.5 at y = -50 has
// its top at 50 - 10 = 40.
float Top(const UI::RectTransform* child) {
    return -child->AnchoredPosition().y - child->Height() * (1 - child->Pivot().y);
}

class LayoutGroupTest : public UIFoundationTest {
protected:
    template <typename Group>
    Group* AddGroup(Vector2 size) {
        // Later AddChildren calls parent to this object, so AddGroup has to come first. A second
        // call replaces the pointer without destroying the earlier group, which is why tests that
        // loop destroy it themselves.
        groupObject = AddUIObject("Group", nullptr, size);
        return groupObject->AddComponent<Group>();
    }

    // Children that ask for a width and height through layout elements.
    std::vector<UI::RectTransform*> AddChildren(const std::vector<std::string>& names, Vector2 preferred) {
        std::vector<UI::RectTransform*> rects;
        for (const std::string& name : names) {
            // The starting size of 10x10 differs from the preferred sizes used in the tests, so a
            // child left untouched by the layout is noticed.
            GameObject* child = AddUIObject(name, groupObject, {10, 10});
            auto* element = child->AddComponent<UI::LayoutElement>();
            element->SetPreferredWidth(preferred.x);
            element->SetPreferredHeight(preferred.y);
            rects.push_back(UI::RectTransform::Of(child));
        }
        return rects;
    }

    // Sorts a copy, so the caller's list stays in creation order and children[0] is still "A".
    // Children with equal left edges would come out in no defined order.
    std::vector<std::string> LeftToRight(const std::vector<UI::RectTransform*>& rects) {
        std::vector<const UI::RectTransform*> sorted(rects.begin(), rects.end());
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return Left(a) < Left(b); });
        std::vector<std::string> names;
        for (auto* r : sorted) names.push_back(r->GetGameObject()->Name());
        return names;
    }

    GameObject* groupObject = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(LayoutGroupTest, ReversedRowShowsTheLastChildFirst) {
    AddGroup<ReverseHorizontalLayoutGroup>({300, 50});
    auto children = AddChildren({"A", "B", "C"}, {100, 50});
    UpdateCanvases();
    EXPECT_EQ(LeftToRight(children), (Names{"C", "B", "A"}));
    EXPECT_FLOAT_EQ(Left(children[2]), 0);
    EXPECT_FLOAT_EQ(Left(children[1]), 100);
    EXPECT_FLOAT_EQ(Left(children[0]), 200);
}

// The row needs 3 * 100 + 2 * 10 = 320 of the 500, so it starts at 180, and each further child
// begins 110 later: 290 and 400. The spare width stays empty on the left because the children are
// not told to expand.
TEST_F(LayoutGroupTest, ReversedRowAlignedRightSitsAtTheRightEdge) {
    auto* group = AddGroup<ReverseHorizontalLayoutGroup>({500, 50});
    group->SetChildAlignment(UI::TextAnchor::MiddleRight);
    group->SetSpacing(10);
    auto children = AddChildren({"A", "B", "C"}, {100, 50});
    UpdateCanvases();
    EXPECT_FLOAT_EQ(Left(children[2]), 180);
    EXPECT_FLOAT_EQ(Left(children[1]), 290);
    EXPECT_FLOAT_EQ(Left(children[0]), 400);
    EXPECT_FLOAT_EQ(Left(children[0]) + children[0]->Width(), 500);
}

TEST_F(LayoutGroupTest, FlexibleChildrenShareTheRest) {
    auto* group = AddGroup<ReverseHorizontalLayoutGroup>({400, 50});
    // Two children of 100 leave 200 of the 400 free; forced expansion splits it evenly, so both
    // become 200 wide.
    group->SetChildForceExpandWidth(true);
    auto children = AddChildren({"A", "B"}, {100, 50});
    UpdateCanvases();
    EXPECT_FLOAT_EQ(children[0]->Width(), 200);
    EXPECT_FLOAT_EQ(children[1]->Width(), 200);
    EXPECT_FLOAT_EQ(Left(children[1]), 0);
    EXPECT_FLOAT_EQ(Left(children[0]), 200);
}

TEST_F(LayoutGroupTest, CultureRowFollowsTheWritingDirection) {
    const struct {
        const char* culture;
        Names order;
    } cases[] = {{"English", {"A", "B", "C"}}, {"Arabic", {"C", "B", "A"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        // The language is chosen before the group is created and laid out, so the row sees the
        // right writing direction from its first layout.
        Testing::UseShippedLocalization(c.culture);
        AddGroup<CultureHorizontalLayoutGroup>({300, 50});
        auto children = AddChildren({"A", "B", "C"}, {100, 50});
        UpdateCanvases();
        EXPECT_EQ(LeftToRight(children), c.order);
        // The group is destroyed and a frame run, so the next language starts without the previous
        // row on the canvas.
        GameObject::Destroy(groupObject);
        Frames(1);
    }
    // The language is not a member of the fixture, so Arabic from the last case has to be undone
    // here.
    Testing::UseShippedLocalization("English");
}

TEST_F(LayoutGroupTest, VerticalGroupReportsPaddingAndSpacing) {
    auto* group = AddGroup<ReverseVerticalLayoutGroup>({200, 300});
    group->SetSpacing(10);
    // The order is left, right, top, bottom. The height is therefore 5 + 7 plus two children of 50
    // and one gap of 10, and the width is 3 + 4 plus the widest child, 80.
    group->SetPadding({3, 4, 5, 7});
    auto children = AddChildren({"A", "B"}, {80, 50});
    UpdateCanvases();
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 12 + 110);
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 7 + 80);
    // Reversed: the last child at the top, below the top padding.
    EXPECT_FLOAT_EQ(Top(children[1]), 5);
    // Top padding 5, then the other child's 50 and the spacing of 10, give 65.
    EXPECT_FLOAT_EQ(Top(children[0]), 65);
}

TEST_F(LayoutGroupTest, UncontrolledChildrenKeepTheirSizeAndAreAligned) {
    auto* group = AddGroup<ReverseHorizontalLayoutGroup>({300, 100});
    // With height control off, the group positions the children but keeps their own heights. Each
    // is centred separately in the 100: (100 - 20) / 2 = 40 and (100 - 40) / 2 = 30.
    group->SetChildControlHeight(false);
    group->SetChildAlignment(UI::TextAnchor::MiddleCenter);
    GameObject* small = AddUIObject("Small", groupObject, {50, 20});
    GameObject* tall = AddUIObject("Tall", groupObject, {50, 40});
    UpdateCanvases();
    UI::RectTransform* smallRect = UI::RectTransform::Of(small);
    UI::RectTransform* tallRect = UI::RectTransform::Of(tall);
    EXPECT_FLOAT_EQ(smallRect->Height(), 20);
    EXPECT_FLOAT_EQ(tallRect->Height(), 40);
    EXPECT_FLOAT_EQ(Top(smallRect), 40);
    EXPECT_FLOAT_EQ(Top(tallRect), 30);
}

// Expected left and top distances of a cell, as measured by Left() and Top(), so y grows
// downwards.
struct Point {
    float x, y;
};

// In both short cases one cell is left over, and it moves right by the cell width over the column
// count: 100 / 2 = 50 and 100 / 3 = 33.3. This is not centring, which would put the lone cell of
// the three-column grid at 100.
TEST_F(LayoutGroupTest, FlowGridPullsTheLastRowRight) {
    const struct {
        const char* name;
        int columns, children;
        Vector2 groupSize;
        std::vector<Point> expected;
    } cases[] = {
        {"2 columns, 3 children", 2, 3, {200, 200}, {{0, 0}, {100, 0}, {50, 100}}},
        {"3 columns, 4 children", 3, 4, {300, 200}, {{0, 0}, {100, 0}, {200, 0}, {100.0f / 3, 100}}},
        {"full rows are not shifted", 2, 4, {200, 200}, {{0, 0}, {100, 0}, {0, 100}, {100, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* grid = AddGroup<FlowGridLayoutGroup>(c.groupSize);
        grid->SetConstraintCount(c.columns);
        std::vector<UI::RectTransform*> cells;
        for (int i = 0; i < c.children; ++i)
            cells.push_back(UI::RectTransform::Of(AddUIObject("Cell" + std::to_string(i), groupObject, {10, 10})));
        UpdateCanvases();
        for (int i = 0; i < c.children; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(Left(cells[i]), c.expected[i].x, 1e-3f);
            EXPECT_NEAR(Top(cells[i]), c.expected[i].y, 1e-3f);
            EXPECT_EQ(cells[i]->Size(), (Vector2{100, 100}));
            // Left() and Top() measure from the group's top-left corner only if the cell is
            // anchored there.
            EXPECT_EQ(cells[i]->AnchorMin(), (Vector2{0, 1}));
        }
        GameObject::Destroy(groupObject);
        Frames(1);
    }
}

TEST_F(LayoutGroupTest, FlowGridReportsItsSizeByConstraint) {
    auto* grid = AddGroup<FlowGridLayoutGroup>({50, 50});
    grid->SetSpacing({10, 20});
    grid->SetPadding({1, 2, 3, 4});
    for (int i = 0; i < 7; ++i) AddUIObject("Cell" + std::to_string(i), groupObject);
    grid->SetConstraintCount(3);
    UpdateCanvases();
    // Horizontal padding is 1 + 2, and each column takes 100 + 10 with no gap after the last: 3 +
    // 330 - 10 = 323. The group's own 50x50 does not limit the preferred size.
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 3 + 3 * 110 - 10);
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 7 + 3 * 120 - 20);  // 7 cells in 3 rows
    EXPECT_FLOAT_EQ(grid->FlexibleWidth(), -1);

    grid->SetConstraint(FlowGridLayoutGroup::ConstraintType::FixedRowCount);
    // The count now fixes the rows, and the columns follow by rounding up: 7 cells in 2 rows need
    // 4.
    grid->SetConstraintCount(2);
    UpdateCanvases();
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 3 + 4 * 110 - 10);  // 7 cells in 4 columns
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 7 + 2 * 120 - 20);

    // The setter raises 0 to 1 at once, with no layout pass in between; the count divides the
    // number of cells, so it must not be 0.
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->ConstraintCount(), 1);
}

// No UpdateCanvases() is called here, so every size and position checked comes from the rebuilder.
// EnsureLayout() runs the layout once and sets a flag that makes later calls do nothing until
// Disable() clears it.
TEST_F(LayoutGroupTest, RebuilderForcesAPendingLayoutOnlyOnce) {
    AddGroup<ReverseHorizontalLayoutGroup>({300, 50});
    auto children = AddChildren({"A", "B"}, {100, 50});
    LayoutRebuilder rebuilder(UI::RectTransform::Of(groupObject));
    rebuilder.Enable();
    EXPECT_FALSE(rebuilder.HasRebuiltLayout());
    rebuilder.EnsureLayout();
    EXPECT_TRUE(rebuilder.HasRebuiltLayout());
    // The row is reversed, so B takes 0 to 100 and A starts at 100.
    EXPECT_FLOAT_EQ(Left(children[0]), 100) << "the pending layout ran";

    // A later change waits for the next update: the rebuild has run already.
    children[0]->GetGameObject()->GetComponent<UI::LayoutElement>()->SetPreferredWidth(150);
    rebuilder.EnsureLayout();
    EXPECT_FLOAT_EQ(children[0]->Width(), 100);

    // Clearing the flag lets the next EnsureLayout() run again, and it picks up the width of 150
    // that was waiting.
    rebuilder.Disable();
    EXPECT_FALSE(rebuilder.HasRebuiltLayout());
    rebuilder.EnsureLayout();
    EXPECT_FLOAT_EQ(children[0]->Width(), 150);
}

}  // namespace
}  // namespace Korv
