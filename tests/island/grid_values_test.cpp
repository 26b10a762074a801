// Cells, sizes, points and areas of the island grid: their text forms,
// rounding, cell order, overlap, projection and draw order.
#include <gtest/gtest.h>

#include <vector>

#include "island/GridArea.h"
#include "island/GridObjectBaseView.h"
#include "island/IsometricGridView.h"

namespace Korv {
namespace {

TEST(GridValues, TextForms) {
    EXPECT_EQ(GridIndex(12, 7).ToString(), "(12,7)");
    EXPECT_EQ(GridIndex(-1, -1).ToString(), "(-1,-1)");
    EXPECT_EQ(GridSize(2, 3).ToString(), "(2x3)");
    EXPECT_EQ(GridArea(12, 7, 2, 2).ToString(), "((12,7);(2x2))");
    // Trailing zeros are dropped, so 2.0 prints as 2. Points have a space after the comma, cells
    // do not.
    EXPECT_EQ(GridPoint(1.5f, 2.0f).ToString(), "(1.5, 2)");
    EXPECT_EQ(GridPoint(-0.25f, 0.1f).ToString(), "(-0.25, 0.1)");
}

TEST(GridValues, PointsRoundDownToCells) {
    struct Case {
        GridPoint point;
        GridIndex expected;
    };
    // The rounding is a floor, not a cast: -0.5 becomes -1. Truncation would give 0 and merge the
    // cells on both sides of the origin.
    const Case cases[] = {
        {{-0.5f, 0.5f}, {-1, 0}}, {{2.99f, 3.0f}, {2, 3}}, {{0.0f, -0.0001f}, {0, -1}}, {{7.5f, 7.5f}, {7, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(GridIndex(c.point), c.expected);
    }
}

TEST(GridValues, StoredIndexAndItsDefaults) {
    // A storage without the keys gives the invalid index and not (0, 0), which is a real cell.
    const GridIndex absent{StorageDictionary()};
    EXPECT_EQ(absent, GridIndex::Invalid);
    EXPECT_TRUE(absent.IsInvalid());
    // One negative coordinate is enough to make an index invalid.
    EXPECT_TRUE(GridIndex(0, -1).IsInvalid());
    EXPECT_FALSE(GridIndex(0, 0).IsInvalid());

    const StorageDictionary stored = GridIndex(3, 4).Serialize();
    EXPECT_EQ(stored.Get<int>("U", 0), 3);
    EXPECT_EQ(stored.Get<int>("V", 0), 4);
    EXPECT_EQ(GridIndex(stored), GridIndex(3, 4));
}

TEST(GridValues, HashesCollideWithoutEquality) {
    EXPECT_EQ(GridIndex(1000, 0).GetHashCode(), GridIndex(0, 1).GetHashCode());
    EXPECT_NE(GridIndex(1000, 0), GridIndex(0, 1));
    // The values fit first + 1000 * second: 2 + 1000 * 3 = 3002 for the size. The area below adds
    // its index and its size, 5005 + 2002 = 7007. Different values can therefore share a hash, and
    // equality has to decide.
    EXPECT_EQ(GridSize(2, 3).GetHashCode(), 3002);
    EXPECT_EQ(GridArea(5, 5, 2, 2).GetHashCode(), 7007);
    // The number of cells, 2 * 3, not a length.
    EXPECT_EQ(GridSize(2, 3).Magnitude(), 6);
}

TEST(GridValues, AreaCellsCentreAndTop) {
    const GridArea area(5, 5, 2, 2);
    std::vector<GridIndex> cells;
    for (GridIndex index : area.Indices()) cells.push_back(index);
    // An area's index is its far corner, so (5, 5) with size 2x2 covers 4 and 5 each way. The walk
    // goes along u first, then v.
    EXPECT_EQ(cells, (std::vector<GridIndex>{{4, 4}, {5, 4}, {4, 5}, {5, 5}}));
    // A second walk starts again from the top.
    std::vector<GridIndex> again(area.Indices().begin(), area.Indices().end());
    EXPECT_EQ(again, cells);
    // Index less half the size, 5 - 1 = 4; the top is the index less the whole size, 5 - 2 = 3.
    EXPECT_EQ(area.Center(), GridPoint(4.0f, 4.0f));
    EXPECT_EQ(area.Top(), GridPoint(3.0f, 3.0f));

    // A zero or negative extent on either axis has to give an empty walk; a loop that counted up
    // to an exact end could otherwise run past it.
    for (GridArea empty : {GridArea(3, 3, 0, 3), GridArea(3, 3, 2, 0), GridArea(3, 3, -1, 2)}) {
        SCOPED_TRACE(empty.ToString());
        EXPECT_TRUE(empty.Indices().empty());
        EXPECT_EQ(empty.Indices().begin(), empty.Indices().end());
    }
}

TEST(GridValues, Neighbours) {
    const GridIndex c(3, 3);
    struct Case {
        Direction direction;
        GridIndex expected;
    };
    // NE lowers v, SE raises u, and a combined direction takes a step on each axis, so SE_NE gives
    // (4, 2). Opposite parts do not cancel: NW wins over SE and NE over SW, which is why all four
    // together give (2, 2).
    const Case cases[] = {
        {Direction::NE, {3, 2}},     {Direction::SE, {4, 3}},     {Direction::SW, {3, 4}},
        {Direction::NW, {2, 3}},     {Direction::SE_NE, {4, 2}},  {Direction::NW_SE, {2, 3}},
        {Direction::SW_NE, {3, 2}},  {Direction::None, {3, 3}},   {Direction::NW_SW_SE_NE, {2, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(EnumNames<Direction>::Name(k.direction));
        EXPECT_EQ(c.GetNeighbour(k.direction), k.expected);
    }
    EXPECT_TRUE(c.IsNeighbour({4, 3}));
    EXPECT_TRUE(c.IsNeighbour({3, 2}));
    EXPECT_FALSE(c.IsNeighbour(c));
    // Neighbours share an edge; a diagonal cell does not count, nor does the cell itself.
    EXPECT_FALSE(c.IsNeighbour({4, 4}));
    EXPECT_FALSE(c.IsNeighbour({5, 3}));
}

TEST(GridValues, Overlaps) {
    const GridArea area(5, 5, 2, 2);
    struct Case {
        GridArea other;
        bool expected;
    };
    // The area covers cells 4 and 5 each way. {7, 7, 3, 3} covers 5 to 7 and shares cell (5, 5);
    // {9, 9, 3, 3} covers 7 to 9 and shares none.
    const Case cases[] = {
        {{6, 6, 1, 1}, false},  // diagonally below the far corner
        {{5, 5, 1, 1}, true},   {{4, 4, 1, 1}, true},  {{3, 3, 1, 1}, false},
        {{6, 5, 1, 1}, false},  {{7, 7, 3, 3}, true},  {{9, 9, 3, 3}, false}, {{5, 3, 2, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other.ToString());
        EXPECT_EQ(area.IsOverlapping(c.other), c.expected);
        // Asked from both sides, since overlap has to be symmetric.
        EXPECT_EQ(c.other.IsOverlapping(area), c.expected);
    }
    EXPECT_FALSE(area.IsOverlapping(GridIndex(-1, 4))) << "an invalid index overlaps nothing";
    EXPECT_TRUE(GridArea(0, 0, 1, 1).IsOverlapping(GridPoint(0.5f, 0.9f)));
    EXPECT_FALSE(GridArea(0, 0, 1, 1).IsOverlapping(GridPoint(-0.5f, 0.5f)));
}

TEST(GridValues, ProjectionIsOffsetByOneCell) {
    EXPECT_EQ(IsometricGridView::GridIndexToLocalPosition(0, 0), Vector3(0.0f, -50.0f, 0.0f));
    // A step in u goes 50 right and 25 down, a step in v 50 left and 25 down, starting from y =
    // -50. For (2, 1) that is x = 50 * (2 - 1) = 50 and y = -50 - 25 * 3 = -125.
    EXPECT_EQ(IsometricGridView::GridIndexToLocalPosition(GridIndex(2, 1)), Vector3(50.0f, -125.0f, 0.0f));
    EXPECT_EQ(IsometricGridView::LocalPositionToGridIndex(0.0f, -50.0f), GridIndex(1, 1));
    // The corner at y = -50 already belongs to cell (1, 1); a tenth of a unit higher is still (0,
    // 0).
    EXPECT_EQ(IsometricGridView::LocalPositionToGridIndex(0.0f, -49.9f), GridIndex(0, 0));
    for (GridIndex index : {GridIndex(0, 0), GridIndex(7, 3), GridIndex(12, 40)}) {
        SCOPED_TRACE(index.ToString());
        const Vector3 local = IsometricGridView::GridIndexToLocalPosition(index);
        // Projection gives a cell's bottom corner, which is where the cell one further on both
        // axes begins, so a round trip adds one to u and v. Code that needs the same cell back has
        // to correct for this.
        EXPECT_EQ(IsometricGridView::LocalPositionToGridIndex(local.x, local.y), GridIndex(index.u + 1, index.v + 1));
        const GridPoint point(static_cast<float>(index.u) + 0.25f, static_cast<float>(index.v) + 0.5f);
        const Vector3 p = IsometricGridView::GridPointToLocalPosition(point);
        const GridPoint back = IsometricGridView::LocalPositionToGridPoint(p.x, p.y);
        EXPECT_NEAR(back.U, point.U + 1.0f, 1e-4);
        EXPECT_NEAR(back.V, point.V + 1.0f, 1e-4);
    }
}

TEST(GridValues, DrawOrderTruncatesTowardZero) {
    // The order is ten times u + v less the size along u: 10 * (10 + 4 - 3) = 110. In the next
    // case -2.5 becomes -2, where a floor would give -3.
    EXPECT_EQ(GridObjectBaseView::GetSortingOrder(GridPoint(GridIndex(10, 4)), GridSize(3, 3)), 110);
    EXPECT_EQ(GridObjectBaseView::GetSortingOrder(GridPoint(-0.25f, 0.0f), GridSize(0, 0)), -2);
    EXPECT_EQ(GridObjectBaseView::GetSortingOrder(GridPoint(1.0f, 1.0f), GridSize(1, 5)), 10) << "only u counts";
}

TEST(GridValues, PointArithmetic) {
    // A zero vector has no direction and comes back as zero, with no division by its length.
    EXPECT_EQ(GridPoint(0.0f, 0.0f).Normalized(), GridPoint(0.0f, 0.0f));
    const GridPoint n = GridPoint(3.0f, 4.0f).Normalized();
    // A little short of 0.6: the divisor is about 5.00005, not 5. The tolerance is tight enough to
    // notice an exact normalization.
    EXPECT_NEAR(n.U, 0.599994f, 1e-6);
    EXPECT_NEAR(n.V, 0.799992f, 1e-6);
    EXPECT_FLOAT_EQ(GridPoint(1.0f, 1.0f).DistanceTo(GridPoint(4.0f, 5.0f)), 5.0f);
    EXPECT_EQ(GridPoint::Lerp({0.0f, 0.0f}, {2.0f, 4.0f}, 0.5f), GridPoint(1.0f, 2.0f));
    EXPECT_EQ(GridPoint::Lerp({0.0f, 0.0f}, {2.0f, 4.0f}, 3.0f), GridPoint(2.0f, 4.0f)) << "t is clamped";
    EXPECT_EQ(GridPoint(0.5f, 0.25f) + GridIndex(2, 3), GridPoint(2.5f, 3.25f));
    EXPECT_EQ(GridIndex(2, 3) + GridPoint(0.5f, 0.25f), GridPoint(2.5f, 3.25f));
    EXPECT_EQ(2.0f * GridPoint(1.0f, 2.0f), GridPoint(2.0f, 4.0f));
    EXPECT_EQ(GridPoint(1.0f, 2.0f) / 2.0f, GridPoint(0.5f, 1.0f));
}

}  // namespace
}  // namespace Korv
