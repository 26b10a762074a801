// The paths agents follow through one road tile: which list a pair of
// directions takes, distances, positions and headings along it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Log.h"
#include "island/RoadAgentPath.h"

namespace Korv {
namespace {

TEST(RoadAgentPath, ListChoice) {
    struct Case {
        Direction entry, exit;
        // Number of waypoints in the chosen list, both ends included.
        std::size_t count;
        // Local to the tile, from 0 to 1 with the ends on an edge. The tile index (3, 4) given to
        // the path must not be added to them.
        GridPoint first, last;
    };
    const Case cases[] = {
        {Direction::NE, Direction::SW, 2, {0.4f, 0.0f}, {0.4f, 1.0f}},  // straight
        {Direction::None, Direction::SW, 2, {0.4f, 0.0f}, {0.4f, 1.0f}},  // as if from the opposite edge
        {Direction::SW, Direction::SW, 8, {0.8f, 1.0f}, {0.4f, 1.0f}},  // U-turn
        {Direction::NE, Direction::SE, 5, {0.4f, 0.0f}, {1.0f, 0.8f}},  // outer turn: exit = Next(entry)
        {Direction::SE, Direction::NE, 5, {1.0f, 0.4f}, {0.8f, 0.0f}},  // inner turn: exit = Previous(entry)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumNames<Direction>::Name(c.entry) + " -> " + EnumNames<Direction>::Name(c.exit));
        CarPath path(c.entry, c.exit, GridIndex(3, 4));
        ASSERT_EQ(path.Waypoints().size(), c.count);
        EXPECT_EQ(path.Waypoints().front().GridPoint, c.first);
        EXPECT_EQ(path.Waypoints().back().GridPoint, c.last);
    }
    PedestrianPath walk(Direction::SW, Direction::SW, GridIndex(0, 0));
    // Walkers make the same choice with shorter lists: 4 points against the car's 8 for a U-turn,
    // 3 against 5 for the outer turn.
    EXPECT_EQ(walk.Waypoints().size(), 4u);
    PedestrianPath turn(Direction::NE, Direction::SE, GridIndex(0, 0));
    EXPECT_EQ(turn.Waypoints().size(), 3u);
}

TEST(RoadAgentPath, DistancesPositionsAndHeadings) {
    CarPath straight(Direction::SW, Direction::NE, GridIndex(3, 4));
    EXPECT_FLOAT_EQ(straight.TotalDistance(), 1.0f);
    EXPECT_EQ(straight.LocalPosition(0.0f), GridPoint(0.8f, 1.0f));
    // Position() adds the tile index to the local point. A quarter of the way from (0.8, 1)
    // towards v = 0 is (0.8, 0.75), which on tile (3, 4) gives (3.8, 4.75).
    EXPECT_EQ(straight.Position(0.25f), GridPoint(3.8f, 4.75f));
    // Leaving at NE lowers v by one and keeps u.
    EXPECT_EQ(straight.GetExitIndex(), GridIndex(3, 3));

    CarPath uTurn(Direction::SW, Direction::SW, GridIndex(0, 0));
    EXPECT_FLOAT_EQ(uTurn.Rotation(0.0f), 225.0f);
    // Asked just short of the end, so the last segment answers. Its heading is the opposite of the
    // first one: 225 - 180 = 45.
    EXPECT_FLOAT_EQ(uTurn.Rotation(uTurn.TotalDistance() - 0.001f), 45.0f);
    // Inside a segment the point lies on the line between its waypoints.
    const auto& w = uTurn.Waypoints();
    // A waypoint's TotalDistance is the way from the start up to it, so the mean of two neighbours
    // lies halfway along their segment, where Lerp with 0.5 must land as well.
    const float mid = (w[2].TotalDistance + w[3].TotalDistance) * 0.5f;
    const GridPoint p = uTurn.LocalPosition(mid);
    const GridPoint expected = GridPoint::Lerp(w[2].GridPoint, w[3].GridPoint, 0.5f);
    EXPECT_NEAR(p.U, expected.U, 1e-5);
    EXPECT_NEAR(p.V, expected.V, 1e-5);
    EXPECT_FLOAT_EQ(uTurn.Rotation(mid), 165.0f);

    float sum = 0.0f;
    // Starts at 1 because a delta needs a previous waypoint. The stored distances are recomputed
    // from the points, so a point moved without its distances fails here.
    for (std::size_t i = 1; i < w.size(); ++i) {
        EXPECT_NEAR(w[i].DeltaDistance, w[i - 1].GridPoint.DistanceTo(w[i].GridPoint), 1e-6);
        sum += w[i].DeltaDistance;
        EXPECT_NEAR(w[i].TotalDistance, sum, 1e-5);
    }
    EXPECT_NEAR(uTurn.TotalDistance(), sum, 1e-5);
    // A distance beyond the end stops at the last waypoint, index 7 of these 8, instead of running
    // past the list.
    EXPECT_EQ(RoadAgentPath::CalculateWaypointIndex(w, 100.0f), static_cast<int>(w.size()) - 1);
}

TEST(RoadAgentPath, KindsShareTheirTablesAndKeepTheirLanes) {
    CarPath car(Direction::NE, Direction::SW, GridIndex(0, 0));
    CarPath other(Direction::NE, Direction::SW, GridIndex(7, 7));
    // Compares addresses, not contents. The two cars are on different tiles, so the shared
    // waypoints cannot contain a tile index.
    EXPECT_EQ(&car.Waypoints(), &other.Waypoints()) << "one shared list per kind and exit";
    BoatPath boat(Direction::NE, Direction::SW, GridIndex(0, 0));
    EXPECT_NE(&boat.Waypoints(), &car.Waypoints()) << "boats hold tables of their own";
    EXPECT_EQ(boat.Waypoints().front().GridPoint, car.Waypoints().front().GridPoint);
    PedestrianPath walker(Direction::SW, Direction::NE, GridIndex(0, 0));
    EXPECT_FLOAT_EQ(walker.Waypoints().front().GridPoint.U, PedestrianPath::LaneOffset_NW_SW);
}

TEST(RoadAgentPath, AnExitWithoutAListRunsStraight) {
    LogCapture log;
    // NW_SE names two edges at once, so no list of waypoints belongs to it as an exit.
    CarPath odd(Direction::NE, Direction::NW_SE, GridIndex(2, 2));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown path direction 'NW_SE' - Will use straight path."));
    // An empty list would leave its agent on a zero-length path for good.
    ASSERT_EQ(odd.Waypoints().size(), 2u);
    EXPECT_FLOAT_EQ(odd.TotalDistance(), 1.0f);
    EXPECT_EQ(odd.Waypoints().front().GridPoint, GridPoint(0.4f, 0.0f)) << "straight from NE towards SW";
    // A division by a zero segment length would show up as a coordinate that is not finite.
    const GridPoint end = odd.Position(0.999f);
    EXPECT_TRUE(std::isfinite(end.U) && std::isfinite(end.V));
}

}  // namespace
}  // namespace Korv
