// The airship's flight curve along a route: its waypoints, headings and the
// place at a trip fraction.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/Log.h"
#include "worldmap/AirshipFlightProgress.h"
#include "worldmap/IslandConnectionGraph.h"
#include "worldmap/WorldMapPathView.h"

namespace Korv {
namespace {

// The three islands form a right angle: A to B runs 1000 units along x, then B to C runs 1000
// units along y. Positions and headings can therefore be worked out by hand.
constexpr IslandId A = IslandId::Island01;
constexpr IslandId B = IslandId::Island02;
constexpr IslandId C = IslandId::Island03;

const std::map<IslandId, Vector3> positions{{A, {0, 0, 0}}, {B, {1000, 0, 0}}, {C, {1000, 1000, 0}}};
Vector3 PositionOf(IslandId id) { return positions.at(id); }

// Each node gets distance 0, so the weights expected below come from the trip's duration and the
// island positions, not from node distances.
WorldMapPath Route(std::vector<IslandId> islands, int duration) {
    std::vector<WorldMapPathNode> nodes;
    for (IslandId id : islands) nodes.emplace_back(id, 0);
    return WorldMapPath(duration, std::move(nodes));
}

std::vector<float> Weights(const WorldMapPathView& view) {
    std::vector<float> w;
    for (const auto& p : view.Waypoints()) w.push_back(p.Weight);
    return w;
}

TEST(WorldMapPathViewTest, ATwoIslandRouteOf100SecondsTakesOffBoostsAndSlowsDown) {
    // Over 100 s, take-off ends after 2 s (0.02) and the boost after 4 s (0.04), 300 units along.
    // The slow-down starts at 0.9, 900 units along, which leaves the last tenth of the time for
    // the last 100 units.
    WorldMapPathView view(Route({A, B}, 100), PositionOf, 45.0f);
    const auto& w = view.Waypoints();
    ASSERT_EQ(w.size(), 5u);
    const std::vector<float> weights{0.0f, 0.02f, 0.04f, 0.9f, 1.0f};
    const std::vector<float> xs{0.0f, 0.0f, 300.0f, 900.0f, 1000.0f};
    for (std::size_t i = 0; i < w.size(); ++i) {
        EXPECT_FLOAT_EQ(w[i].Weight, weights[i]) << i;
        EXPECT_FLOAT_EQ(w[i].Position.x, xs[i]) << i;
    }
    EXPECT_FLOAT_EQ(w[0].Angle, 45.0f) << "the start heading";
    // Only the first waypoint keeps the start heading of 45. From take-off on the airship faces
    // along the leg, and towards +x that is 270.
    for (std::size_t i = 1; i < w.size(); ++i) EXPECT_FLOAT_EQ(w[i].Angle, 270.0f) << i;

    Vector3 at;
    float angle = 0;
    view.GetPositionAndAngle(0.0f, at, angle);
    EXPECT_EQ(at, PositionOf(A));
    EXPECT_FLOAT_EQ(angle, 45.0f);
    view.GetPositionAndAngle(1.0f, at, angle);
    EXPECT_EQ(at, PositionOf(B));
    view.GetPositionAndAngle(2.0f, at, angle);
    EXPECT_EQ(at, PositionOf(B)) << "clamped";
    // 0.47 is the middle of 0.04 and 0.9, so x is the middle of 300 and 900, which is 600.
    view.GetPositionAndAngle(0.47f, at, angle);
    EXPECT_NEAR(at.x, 600.0f, 0.5f) << "halfway between the boost and the slow-down";
}

TEST(WorldMapPathViewTest, HeadingsCountFromDownTheMapClockwise) {
    struct Case {
        Vector3 to;
        float angle;
    };
    // Down is 0, left 90, up 180 and right 270. A vector one unit long is enough, as only the
    // direction counts.
    for (Case c : {Case{{0, 1, 0}, 180.0f}, Case{{1, 0, 0}, 270.0f}, Case{{-1, 0, 0}, 90.0f}, Case{{0, -1, 0}, 0.0f}}) {
        EXPECT_NEAR(WorldMapPathView::CalculateAngle({0, 0, 0}, c.to), c.angle, 1e-3f) << c.to.x << "," << c.to.y;
    }
}

TEST(WorldMapPathViewTest, ALongerRouteSlowsBeforeEveryIsland) {
    WorldMapPathView view(Route({A, B, C}, 1000), PositionOf, 0.0f);
    // 2 s and 4 s of 1000 s give 0.002 and 0.004. Both legs are equally long, so B lies at 0.5,
    // and the slow-downs start at nine tenths of each leg: 0.45 and 0.95.
    const std::vector<float> expected{0.0f, 0.002f, 0.004f, 0.45f, 0.5f, 0.95f, 1.0f};
    const auto weights = Weights(view);
    ASSERT_EQ(weights.size(), expected.size());
    for (std::size_t i = 0; i < weights.size(); ++i) EXPECT_FLOAT_EQ(weights[i], expected[i]) << i;
    // Waypoint 4 is B itself. It already carries the heading of the leg that leaves it, not of the
    // one that arrives.
    EXPECT_FLOAT_EQ(view.Waypoints()[4].Angle, 180.0f) << "the second leg flies up";
}

// Short trips and trips of 0 s would put take-off and boost behind the
// first slow-down point, and the airship would jump back.
TEST(WorldMapPathViewTest, ShortAndZeroTripsKeepTheirWeightsRising) {
    // With fixed times, 2 s of a 4 s trip would be weight 0.5, already past the first slow-down at
    // 0.45. A negative duration is logged and then treated like 0.
    for (int duration : {0, 2, 4, -3}) {
        SCOPED_TRACE(duration);
        LogCapture log;
        WorldMapPathView view(Route({A, B, C}, duration), PositionOf, 0.0f);
        const auto weights = Weights(view);
        for (std::size_t i = 1; i < weights.size(); ++i) EXPECT_LT(weights[i - 1], weights[i]) << i;
        EXPECT_EQ(log.Contains(LogLevel::Error, "is read as 0 s"), duration < 0);
        Vector3 previous;
        float angle = 0;
        view.GetPositionAndAngle(0.0f, previous, angle);
        for (float t = 0.01f; t <= 1.0f; t += 0.01f) {
            Vector3 at;
            view.GetPositionAndAngle(t, at, angle);
            // The route runs first along x and then along y, so x + y is the distance flown and
            // must not shrink. The small tolerance absorbs float rounding.
            EXPECT_GE(at.x + at.y, previous.x + previous.y - 1e-3f) << t;
            previous = at;
        }
    }
}

TEST(WorldMapPathViewTest, ARouteOfOneIslandHasNoWaypoints) {
    LogCapture log;
    WorldMapPathView view(Route({A}, 0), PositionOf, 10.0f);
    EXPECT_TRUE(view.Waypoints().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot calculate waypoints for less than 2 nodes"));
    // The outputs start with values other than zero, which shows that the call resets both of them
    // when there is no path.
    Vector3 at{5, 5, 5};
    float angle = 3;
    view.GetPositionAndAngle(0.5f, at, angle);
    EXPECT_EQ(at, Vector3());
    EXPECT_EQ(angle, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Path does not contain any points!"));
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

TEST(AirshipFlightProgressTest, ASpeedUpAt40PercentFliesTheRestIn2Seconds) {
    AirshipFlightProgress flight;
    EXPECT_FLOAT_EQ(*flight.Fraction(0.4f, 10.0), 0.4f) << "the process's completion";
    EXPECT_FLOAT_EQ(*flight.Fraction(1.7f, 10.0), 1.0f) << "clamped";
    // The speed-up stores the fraction reached and the time. From then on the flight covers the
    // rest in 2 s whatever completion is passed in: at 11.0 half of the remaining 0.6 is added to
    // 0.4, which gives 0.7.
    flight.OnUpspeeded(0.4f, 10.0);
    EXPECT_TRUE(flight.IsUpspeeding());
    EXPECT_FLOAT_EQ(*flight.Fraction(1.0f, 10.0), 0.4f) << "the process has ended, the flight has not";
    EXPECT_FLOAT_EQ(*flight.Fraction(1.0f, 11.0), 0.7f);
    // The call that reaches the end returns no value and also ends the speed-up, so the next call
    // follows the process's completion again.
    EXPECT_FALSE(flight.Fraction(1.0f, 12.0).has_value()) << "the end: the view applies the state reached";
    EXPECT_FALSE(flight.IsUpspeeding());
    EXPECT_FLOAT_EQ(*flight.Fraction(0.0f, 12.5), 0.0f);
}

TEST(AirshipFlightProgressTest, AGoldTripFliesTheWholeRouteIn2Seconds) {
    AirshipFlightProgress flight;
    // From fraction 0 at time 3 the whole route takes the same 2 s: half of it is flown at 4, and
    // the end comes at 5.
    flight.OnUpspeeded(0.0f, 3.0);
    EXPECT_FLOAT_EQ(*flight.Fraction(1.0f, 4.0), 0.5f);
    EXPECT_FALSE(flight.Fraction(1.0f, 5.0).has_value());
}

}  // namespace
}  // namespace Korv
