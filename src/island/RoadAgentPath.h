#pragma once
// The fixed trajectory of a car, boat or pedestrian through one road tile,
// from the edge it enters by to the edge it leaves by. The waypoints live in
// tables shared by every path of a kind, built once on first use; a path
// holds only its directions, its tile and one of the shared lists.
#include <map>
#include <memory>
#include <vector>

#include "island/Direction.h"
#include "island/GridIndex.h"
#include "island/GridPoint.h"

namespace Korv {

class RoadAgentPath {
public:
    class Waypoint {
    public:
        Waypoint(Korv::GridPoint gridPoint, float rotation) : GridPoint(gridPoint), Rotation(rotation) {}

        // Tile-local: u from 0 on the NW edge to 1 on the SE edge, v from 0 on NE to 1 on SW.
        Korv::GridPoint GridPoint;
        // Heading in degrees of the segment starting here: 45 towards SW,
        // 135 NW, 225 NE, 315 SE.
        float Rotation;
        // From the previous waypoint; 0 for the first.
        float DeltaDistance = 0.0f;
        // Along the list from the first waypoint.
        float TotalDistance = 0.0f;
    };
    // One list per exit direction.
    using WaypointLists = std::map<Direction, std::vector<Waypoint>>;

    virtual ~RoadAgentPath() = default;
    RoadAgentPath(const RoadAgentPath&) = delete;
    RoadAgentPath& operator=(const RoadAgentPath&) = delete;

    Direction EntryDirection() const { return _entryDirection; }
    Direction ExitDirection() const { return _exitDirection; }
    GridIndex TileIndex() const { return _tileIndex; }
    float TotalDistance() const { return _totalDistance; }
    const std::vector<Waypoint>& Waypoints() const { return *_waypoints; }

    virtual const WaypointLists& StraightPathDirectionWaypoints() const = 0;
    virtual const WaypointLists& UTurnPathDirectionWaypoints() const = 0;
    virtual const WaypointLists& InnerTurnPathDirectionWaypoints() const = 0;
    virtual const WaypointLists& OuterTurnPathDirectionWaypoints() const = 0;

    // Absolute grid position after `distance` along the path.
    GridPoint Position(float distance) const { return _tileIndex + LocalPosition(distance); }
    GridPoint LocalPosition(float distance) const;
    // The heading changes in steps at the waypoints; it is not interpolated.
    float Rotation(float distance) const;
    // The cell the agent reaches when it leaves.
    GridIndex GetExitIndex() const { return _tileIndex.GetNeighbour(_exitDirection); }

    static int CalculateWaypointIndex(const std::vector<Waypoint>& waypoints, float distance);

protected:
    RoadAgentPath(Direction entryDirection, Direction exitDirection, GridIndex tileIndex);
    // Chooses the list; kinds call it once their tables are reachable.
    void Initialize();

private:
    Direction _entryDirection;
    Direction _exitDirection;
    GridIndex _tileIndex;
    float _totalDistance = 0.0f;
    const std::vector<Waypoint>* _waypoints = nullptr;
};

using RoadAgentPathPtr = std::shared_ptr<RoadAgentPath>;

// The four tables of one kind of agent.
struct RoadAgentPathTables {
    RoadAgentPath::WaypointLists straight, uTurn, innerTurn, outerTurn;
};

// Lanes of cars and boats: 0.4 entering from NE or SE, 0.8 from SW or NW.
class CarPath final : public RoadAgentPath {
public:
    static constexpr float LaneOffset_NE_SE = 0.4f;
    static constexpr float LaneOffset_NW_SW = 0.8f;
    static constexpr float LaneOffset_NE_SE_0_1_4 = 0.1f;
    static constexpr float LaneOffset_NE_SE_0_3_4 = 0.3f;
    static constexpr float LaneOffset_NW_SW_0_1_4 = 0.65f;
    static constexpr float LaneOffset_NW_SW_0_3_4 = 0.75f;
    static constexpr float LaneOffset_NE_SE_1_1_4 = 0.5f;
    static constexpr float LaneOffset_NE_SE_1_3_4 = 0.7f;
    static constexpr float LaneOffset_NW_SW_1_1_4 = 0.85f;
    static constexpr float LaneOffset_NW_SW_1_3_4 = 0.95f;

    CarPath(Direction entryDirection, Direction exitDirection, GridIndex tileIndex);

    static const WaypointLists& StraightPathWaypoints();
    static const WaypointLists& UTurnPathWaypoints();
    static const WaypointLists& InnerTurnPathWaypoints();
    static const WaypointLists& OuterTurnPathWaypoints();
    const WaypointLists& StraightPathDirectionWaypoints() const override { return StraightPathWaypoints(); }
    const WaypointLists& UTurnPathDirectionWaypoints() const override { return UTurnPathWaypoints(); }
    const WaypointLists& InnerTurnPathDirectionWaypoints() const override { return InnerTurnPathWaypoints(); }
    const WaypointLists& OuterTurnPathDirectionWaypoints() const override { return OuterTurnPathWaypoints(); }
};

// Boats keep the cars' lanes in tables of their own.
class BoatPath final : public RoadAgentPath {
public:
    static constexpr float LaneOffset_NE_SE = CarPath::LaneOffset_NE_SE;
    static constexpr float LaneOffset_NW_SW = CarPath::LaneOffset_NW_SW;

    BoatPath(Direction entryDirection, Direction exitDirection, GridIndex tileIndex);

    static const WaypointLists& StraightPathWaypoints();
    static const WaypointLists& UTurnPathWaypoints();
    static const WaypointLists& InnerTurnPathWaypoints();
    static const WaypointLists& OuterTurnPathWaypoints();
    const WaypointLists& StraightPathDirectionWaypoints() const override { return StraightPathWaypoints(); }
    const WaypointLists& UTurnPathDirectionWaypoints() const override { return UTurnPathWaypoints(); }
    const WaypointLists& InnerTurnPathDirectionWaypoints() const override { return InnerTurnPathWaypoints(); }
    const WaypointLists& OuterTurnPathDirectionWaypoints() const override { return OuterTurnPathWaypoints(); }
};

// Pedestrians walk at 0.4 and 0.6 of the tile.
class PedestrianPath final : public RoadAgentPath {
public:
    static constexpr float LaneOffset_NE_SE = 0.4f;
    static constexpr float LaneOffset_NW_SW = 0.6f;

    PedestrianPath(Direction entryDirection, Direction exitDirection, GridIndex tileIndex);

    static const WaypointLists& StraightPathWaypoints();
    static const WaypointLists& UTurnPathWaypoints();
    static const WaypointLists& InnerTurnPathWaypoints();
    static const WaypointLists& OuterTurnPathWaypoints();
    const WaypointLists& StraightPathDirectionWaypoints() const override { return StraightPathWaypoints(); }
    const WaypointLists& UTurnPathDirectionWaypoints() const override { return UTurnPathWaypoints(); }
    const WaypointLists& InnerTurnPathDirectionWaypoints() const override { return InnerTurnPathWaypoints(); }
    const WaypointLists& OuterTurnPathDirectionWaypoints() const override { return OuterTurnPathWaypoints(); }
};

}  // namespace Korv
