// The recycling list: positions and padding, which rows get views, reverse
// and horizontal lists, lists that fit their viewport, jumps and timed
// scrolls on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Log.h"
#include "support/widgets/RecyclerTestSupport.h"

namespace Korv {
namespace {

using Testing::ListKind;
using Testing::RecyclerListTest;
using Testing::TestRow;

class VerticalRecyclerTest : public RecyclerListTest {
protected:
    // Ten rows of 100 with spacing 10 and top and bottom padding 20 in a
    // viewport 250 high.
    void SetUp() override {
        BuildList(ListKind::Vertical, {300, 250}, {0, 0, 20, 20}, 10);
        list->Initialize(Rows(10, 100));
    }
};

TEST_F(VerticalRecyclerTest, ViewsAndPaddingFollowTheScrollOffset) {
    EXPECT_FLOAT_EQ(list->TotalSize(), 1090);

    struct Case {
        float offset;
        int firstIndex;
        std::vector<int> shown;
        int top, bottom;
    };
    const Case cases[] = {
        // The running end 100, 200, 300 passes 250 at the third row.
        {0, 0, {0, 1, 2}, 20, 780},
        // 130 - 20 = 110 is the end of row 0, which does not pass it.
        {130, 1, {1, 2, 3}, 130, 670},
        {131, 1, {1, 2, 3}, 130, 670},
        // Overscroll: the first index stops at the last row, and at 0 before the start.
        {5000, 9, {9}, 20 + 990, 20},
        {-300, 0, {0}, 20, 20 + 980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        ScrollTo(c.offset);
        EXPECT_EQ(list->FirstIndex(), c.firstIndex);
        EXPECT_EQ(list->VisibleElementCount(), static_cast<int>(c.shown.size()));
        EXPECT_EQ(list->ShownIds(), c.shown);
        EXPECT_EQ(GroupPadding().top, c.top);
        EXPECT_EQ(GroupPadding().bottom, c.bottom);
        for (int id : c.shown) {
            ASSERT_NE(list->GetElementView(id), nullptr);
            EXPECT_FLOAT_EQ(list->GetElementView(id)->LayoutElement()->PreferredHeight(), 100);
        }
    }
}

TEST_F(VerticalRecyclerTest, ViewsAreReusedAndLeftAloneWhileTheRangeHolds) {
    ASSERT_EQ(createdViews, 3);
    for (float offset = 0; offset <= 880; offset += 20) ScrollTo(offset);
    EXPECT_LE(createdViews, 4) << "rows scrolling out hand their views to the rows scrolling in";

    ScrollTo(300);
    const int initialized = list->initializedViews;
    int layoutUpdates = 0;
    list->LayoutUpdatedEvent.Add([&] { ++layoutUpdates; });
    ScrollTo(305);
    EXPECT_EQ(list->initializedViews, initialized) << "same first index and count: views untouched";
    EXPECT_GE(layoutUpdates, 1);
}

TEST_F(VerticalRecyclerTest, NormalizedPositionsOfRows) {
    // (lead + position + offset) / (total + pads - viewport) = / 880.
    EXPECT_FLOAT_EQ(list->GetNormalizedPosition(0, 0), 0.0f) << "index 0 scrolls to the very start";
    EXPECT_FLOAT_EQ(list->GetNormalizedPosition(1, 0), 130.0f / 880);
    EXPECT_FLOAT_EQ(list->GetNormalizedPosition(3, 5), 355.0f / 880);
    EXPECT_GT(list->GetNormalizedPosition(9, 0), 1.0f) << "not clamped when computed";
}

TEST_F(VerticalRecyclerTest, NearestIndexFollowsTheScrollPosition) {
    // While the last row has no view the content is 1120 high, so the
    // normalised position is offset / 870; rows start at (20 + 110 i) / 880.
    struct Case {
        float offset;
        int firstIndex;
        int nearest;
    };
    const Case cases[] = {
        {0, 0, 0},
        {395, 3, 3},    // 0.454: nearer row 3 (0.398) than row 4 (0.523)
        {420, 3, 4},    // 0.483: row 4 is nearer though row 3 still shows
        {5000, 9, 9},   // overscrolled past the end: no row after the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        ScrollTo(c.offset);
        EXPECT_EQ(list->FirstIndex(), c.firstIndex);
        EXPECT_EQ(list->NormalizedFirstIndex(), c.nearest);
    }
}

TEST_F(VerticalRecyclerTest, JumpsToRows) {
    EXPECT_EQ(list->ScrollToElement(-1, 0), nullptr);
    EXPECT_EQ(list->ScrollToElement(10, 0), nullptr);
    EXPECT_EQ(list->ScrollToElement(TestRow{100, 42}, 0), nullptr) << "not in the list";
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "failed jumps move nothing";

    // Row 1 has a view at the start: the jump answers it.
    EXPECT_EQ(list->ScrollToElement(TestRow{100, 1}, 0), list->GetElementView(1));
    Frames(2);
    // The content is one spacing short while the last row has no view, so
    // the jump lands 130 / 880 of 870 down: within a spacing of row 1.
    EXPECT_NEAR(content->AnchoredPosition().y, 130.0f / 880 * 870, 0.05f);
    EXPECT_EQ(list->NormalizedFirstIndex(), 1);

    // The last row: beyond 1, clamped to the bottom.
    list->ScrollToElement(9, 0);
    Frames(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 870, 0.05f) << "the bottom of the content as it was";
    EXPECT_EQ(list->ShownIds(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(GroupPadding().bottom, 20) << "exact extent once the last row has a view";

    list->ScrollToElement(0, 0);
    Frames(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f) << "index 0 shows the top padding";
    EXPECT_EQ(list->ShownIds(), (std::vector<int>{0, 1, 2}));
}

TEST_F(VerticalRecyclerTest, TimedScrollRunsOnTheFrameClock) {
    Frames(1, 0.125);  // the glide's first step uses the previous frame's time step
    std::vector<int> reached;
    bool rowBuilt = false;
    list->ScrolledToItemEvent.Add([&](int index) {
        reached.push_back(index);
        rowBuilt = list->GetElementView(index) != nullptr;
    });
    const float to = list->GetNormalizedPosition(5, 0);

    list->ScrollToElementOverTime(5, 0.5f, false);
    EXPECT_TRUE(list->IsScrollingToElement());
    std::vector<float> positions{1 - scroll->VerticalNormalizedPosition()};
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1, 0.125);
        positions.push_back(1 - scroll->VerticalNormalizedPosition());
    }
    // A straight-line curve: a quarter of the way per step.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(positions[i], to * (i + 1) / 4, 2e-3f) << i;
    EXPECT_TRUE(reached.empty());
    Frames(1, 0.125);
    EXPECT_EQ(reached, (std::vector<int>{5}));
    EXPECT_TRUE(rowBuilt) << "the row reached has its view when the arrival is reported";
    EXPECT_FALSE(list->IsScrollingToElement());
    Frames(1, 0.125);
    EXPECT_NEAR(1 - scroll->VerticalNormalizedPosition(), to, 2e-3f);
    EXPECT_EQ(list->NormalizedFirstIndex(), 5);
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(VerticalRecyclerTest, TimedScrollReplacementAndZeroDuration) {
    std::vector<int> reached;
    list->ScrolledToItemEvent.Add([&](int index) { reached.push_back(index); });

    list->ScrollToElementOverTime(8, 1.0f, true);
    Frames(2, 0.125);
    list->ScrollToElementOverTime(2, 0.25f, false);
    Frames(4, 0.125);
    EXPECT_EQ(reached, (std::vector<int>{2})) << "the stopped scroll never reports";

    list->ScrollToElementOverTime(6, 0.0f, false);
    EXPECT_EQ(reached, (std::vector<int>{2, 6})) << "no duration: jumps at once and reports";
    EXPECT_FALSE(list->IsScrollingToElement());

    list->ScrollToElementOverTime(10, 0.5f, false);
    EXPECT_FALSE(list->IsScrollingToElement()) << "out of range does nothing";
}

TEST_F(VerticalRecyclerTest, RefreshAndDeinitialize) {
    const int before = list->deinitializedViews;
    list->Refresh();
    EXPECT_EQ(list->deinitializedViews, before + 3);
    EXPECT_EQ(list->ShownIds(), (std::vector<int>{0, 1, 2}));

    list->Deinitialize();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->GetElementView(0), nullptr);
    EXPECT_TRUE(list->ShownIds().empty()) << "every view went back to the pool";
    EXPECT_EQ(list->GetElement(0), TestRow{}) << "out of range gives the default";

    // The list no longer follows the scroll view.
    ScrollTo(400);
    EXPECT_EQ(list->FirstIndex(), 0);
}

TEST_F(VerticalRecyclerTest, ReinitializingReplacesTheList) {
    ScrollTo(500);
    list->Initialize(Rows(4, 50));
    ScrollTo(0);
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(list->ShownIds(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(createdViews, 4) << "the old views are reused";

    // An emptied list drops the extent of the list before it.
    list->Initialize({});
    EXPECT_FLOAT_EQ(list->TotalSize(), -10);
    EXPECT_EQ(list->FirstIndex(), 0);
    EXPECT_EQ(list->VisibleElementCount(), 0);
    EXPECT_EQ(GroupPadding().top, 20);
    EXPECT_EQ(GroupPadding().bottom, 20);
    EXPECT_TRUE(list->ShownIds().empty());
}

TEST_F(RecyclerListTest, RowsOfDifferentSizes) {
    BuildList(ListKind::Vertical, {300, 200}, {0, 0, 0, 0}, 10);
    const float sizes[] = {50, 150, 100, 30, 70, 90, 40};
    std::vector<TestRow> rows;
    for (int i = 0; i < 7; ++i) rows.push_back({sizes[i], i});
    list->Initialize(rows);
    EXPECT_FLOAT_EQ(list->TotalSize(), 530 + 60);
    // Row ends, spacing included: 60, 220, 330, 370, 450, 550, 600. A row is
    // first until the offset reaches its end.
    struct Case {
        float offset;
        int firstIndex;
        int top;
    };
    for (const Case& c : {Case{59, 0, 0}, Case{60, 1, 60}, Case{219, 1, 60}, Case{220, 2, 220}, Case{369, 3, 330},
                          Case{370, 4, 370}, Case{599, 6, 550}, Case{600, 6, 550}}) {
        SCOPED_TRACE(c.offset);
        ScrollTo(c.offset);
        EXPECT_EQ(list->FirstIndex(), c.firstIndex);
        EXPECT_EQ(GroupPadding().top, c.top);
        EXPECT_EQ(list->GetElementView(c.firstIndex)->LayoutElement()->PreferredHeight(), sizes[c.firstIndex]);
    }
}

TEST_F(RecyclerListTest, ListThatFitsItsViewport) {
    // Total 210 + padding 40 is exactly the viewport (and then less of it):
    // nothing scrolls, every position is the start.
    for (int rows : {2, 1}) {
        SCOPED_TRACE(rows);
        if (!list) BuildList(ListKind::Vertical, {300, 250}, {0, 0, 20, 20}, 10);
        list->Initialize(Rows(rows, 100));
        Frames(2);
        for (int i = 0; i < rows; ++i) {
            const float position = list->GetNormalizedPosition(i, 0);
            EXPECT_TRUE(std::isfinite(position));
            EXPECT_FLOAT_EQ(position, 0.0f);
        }
        EXPECT_EQ(list->NormalizedFirstIndex(), 0);
        EXPECT_EQ(static_cast<int>(list->ShownIds().size()), rows);
        EXPECT_EQ(list->ScrollToElement(rows - 1, 0), list->GetElementView(rows - 1));
        Frames(2);
        EXPECT_EQ(list->NormalizedFirstIndex(), 0);
        EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
    }
}

TEST_F(RecyclerListTest, EmptyList) {
    BuildList(ListKind::Vertical, {300, 250}, {0, 0, 20, 20}, 10);
    list->Initialize({});
    EXPECT_FLOAT_EQ(list->TotalSize(), -10);
    EXPECT_EQ(list->FirstIndex(), 0);
    EXPECT_EQ(list->VisibleElementCount(), 0);
    EXPECT_EQ(createdViews, 0);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f) << "normalised position back at the start";
    list->ScrollToElementOverTime(0, 1, false);
    EXPECT_FALSE(list->IsScrollingToElement());
}

TEST_F(RecyclerListTest, ReverseListPutsTheLastElementFirst) {
    BuildList(ListKind::ReverseVertical, {300, 250}, {0, 0, 20, 20}, 10);
    EXPECT_EQ(list->GetScrollRect(), scroll);
    list->Initialize(Rows(10, 100));
    EXPECT_TRUE(list->IsReverse());
    EXPECT_FALSE(list->IsHorizontal());
    EXPECT_EQ(list->GetElement(0).id, 9) << "index 0 is the last element given";
    // Children in descending index order: the reversing group puts the last
    // child (index 0) on top.
    EXPECT_EQ(list->ShownIds(), (std::vector<int>{7, 8, 9}));
    ScrollTo(130);
    EXPECT_EQ(list->ShownIds(), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(list->GetFirstVisibleElement()->id, 8);
    EXPECT_EQ(GroupPadding().top, 130);
}

TEST_F(RecyclerListTest, HorizontalListKeepsAPartlyVisibleElement) {
    BuildList(ListKind::Horizontal, {250, 120}, {20, 20, 5, 5}, 10);
    list->Initialize(Rows(10, 100));
    EXPECT_TRUE(list->IsHorizontal());
    EXPECT_TRUE(scroll->Horizontal());
    EXPECT_FALSE(scroll->Vertical());

    // Offset 100: row 0 spans 20..120 and still shows its last 20 units.
    ScrollTo(100);
    EXPECT_EQ(list->FirstIndex(), 0);
    EXPECT_EQ(list->ShownIds().front(), 0);
    EXPECT_EQ(GroupPadding().left, 20);
    EXPECT_EQ(GroupPadding().top, 5) << "the cross-axis padding stays as designed";
    EXPECT_FLOAT_EQ(list->GetElementView(0)->LayoutElement()->PreferredWidth(), 100);

    ScrollTo(150);
    EXPECT_EQ(list->FirstIndex(), 1);
    EXPECT_EQ(GroupPadding().left, 20 + 110);

    list->ToggleScrolling(false);
    EXPECT_FALSE(scroll->Horizontal());
    list->ToggleScrolling(true);
    EXPECT_TRUE(scroll->Horizontal());
}

TEST_F(RecyclerListTest, UnknownLayoutGroupWorksAsAVerticalList) {
    BuildList(ListKind::Vertical, {300, 250}, {0, 0, 20, 20}, 10);
    GameObject* other = GameObject::Create("Grid", content->GetGameObject()->Parent());
    auto* grid = other->AddComponent<UI::GridLayoutGroup>();
    list->SetLayoutGroup(grid);
    LogCapture log;
    list->Initialize(Rows(3, 100));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot determine whether layout group is horizontal: GridLayoutGroup"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot update spacing for layoutgroup of type: GridLayoutGroup"));
    EXPECT_FALSE(list->IsHorizontal());
    EXPECT_EQ(list->ShownIds(), (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace Korv
