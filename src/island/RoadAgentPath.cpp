/*
 * Turns an entry and an exit direction into a list of waypoints, then answers where an agent is
 * and which way it faces after a given distance. The lists are written by hand, measured once by
 * MeasuredTables and kept in static tables. Each concrete constructor calls Initialize, which
 * picks a table by the kind of turn and points to one list in it. LocalPosition and Rotation share
 * CalculateWaypointIndex, so position and heading change segment at the same distance.
 */
#include "island/RoadAgentPath.h"

#include <algorithm>

#include "core/EnumExtensions.h"
#include "island/IslandEnumExtensions.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

using W = RoadAgentPath::Waypoint;
using Lists = RoadAgentPath::WaypointLists;

// Lists must join across tiles: those leaving SW end at (0.4, 1.0), and those entering from NE
// begin at (0.4, 0.0), the same spot seen from the next cell. An edge point moved in one table has
// to move in all four, or agents jump at the border. The last waypoint repeats the heading before
// it, so an agent at the very end still faces its exit.
RoadAgentPathTables CarTables() {
    RoadAgentPathTables t;
    t.straight = {
        {Direction::SW, {W({0.4f, 0.0f}, 45), W({0.4f, 1.0f}, 45)}},
        {Direction::NW, {W({1.0f, 0.4f}, 135), W({0.0f, 0.4f}, 135)}},
        {Direction::NE, {W({0.8f, 1.0f}, 225), W({0.8f, 0.0f}, 225)}},
        {Direction::SE, {W({0.0f, 0.8f}, 315), W({1.0f, 0.8f}, 315)}},
    };
    // The exit is also the entry: the SW list comes in at u 0.8 and goes back out at u 0.4. The
    // heading falls by 30 degrees per waypoint, from 225 to 45 in six steps.
    t.uTurn = {
        {Direction::SW,
         {W({0.8f, 1.0f}, 225), W({0.8f, 0.65f}, 195), W({0.75f, 0.55f}, 165), W({0.65f, 0.5f}, 135),
          W({0.6f, 0.5f}, 105), W({0.5f, 0.55f}, 75), W({0.4f, 0.65f}, 45), W({0.4f, 1.0f}, 45)}},
        {Direction::NW,
         {W({0.0f, 0.8f}, 315), W({0.4f, 0.8f}, 285), W({0.6f, 0.75f}, 255), W({0.7f, 0.65f}, 225),
          W({0.7f, 0.6f}, 195), W({0.6f, 0.5f}, 165), W({0.4f, 0.4f}, 135), W({0.0f, 0.4f}, 135)}},
        {Direction::NE,
         {W({0.4f, 0.0f}, 45), W({0.4f, 0.4f}, 15), W({0.5f, 0.6f}, 345), W({0.6f, 0.7f}, 315),
          W({0.65f, 0.7f}, 285), W({0.75f, 0.6f}, 255), W({0.8f, 0.4f}, 225), W({0.8f, 0.0f}, 225)}},
        {Direction::SE,
         {W({1.0f, 0.4f}, 135), W({0.65f, 0.4f}, 105), W({0.55f, 0.5f}, 75), W({0.5f, 0.6f}, 45),
          W({0.5f, 0.65f}, 15), W({0.55f, 0.75f}, 345), W({0.65f, 0.8f}, 315), W({1.0f, 0.8f}, 315)}},
    };
    // The path cuts the corner between two neighbouring edges. SW starts on the NW edge, turns
    // from 315 through 345 and 15 to 45 degrees and is about 0.5 long.
    t.innerTurn = {
        {Direction::SW,
         {W({0.0f, 0.8f}, 315), W({0.1f, 0.8f}, 345), W({0.3f, 0.85f}, 15), W({0.4f, 0.95f}, 45),
          W({0.4f, 1.0f}, 45)}},
        {Direction::NW,
         {W({0.4f, 0.0f}, 45), W({0.4f, 0.1f}, 75), W({0.3f, 0.3f}, 105), W({0.1f, 0.4f}, 135),
          W({0.0f, 0.4f}, 135)}},
        {Direction::NE,
         {W({1.0f, 0.4f}, 135), W({0.95f, 0.4f}, 165), W({0.85f, 0.3f}, 195), W({0.8f, 0.1f}, 225),
          W({0.8f, 0.0f}, 225)}},
        {Direction::SE,
         {W({0.8f, 1.0f}, 225), W({0.8f, 0.95f}, 255), W({0.85f, 0.85f}, 285), W({0.95f, 0.8f}, 315),
          W({1.0f, 0.8f}, 315)}},
    };
    // The wide turn, with the heading falling instead of rising: SW starts on the SE edge, goes
    // from 135 down to 45 degrees and is about 1.05 long.
    t.outerTurn = {
        {Direction::SW,
         {W({1.0f, 0.4f}, 135), W({0.7f, 0.4f}, 105), W({0.5f, 0.5f}, 75), W({0.4f, 0.7f}, 45),
          W({0.4f, 1.0f}, 45)}},
        {Direction::NW,
         {W({0.8f, 1.0f}, 225), W({0.8f, 0.7f}, 195), W({0.75f, 0.5f}, 165), W({0.65f, 0.4f}, 135),
          W({0.0f, 0.4f}, 135)}},
        {Direction::NE,
         {W({0.0f, 0.8f}, 315), W({0.65f, 0.8f}, 285), W({0.75f, 0.75f}, 255), W({0.8f, 0.65f}, 225),
          W({0.8f, 0.0f}, 225)}},
        {Direction::SE,
         {W({0.4f, 0.0f}, 45), W({0.4f, 0.65f}, 15), W({0.5f, 0.75f}, 345), W({0.7f, 0.8f}, 315),
          W({1.0f, 0.8f}, 315)}},
    };
    return t;
}

// Pedestrians turn on the spot, so one waypoint per corner is enough; edge points join across
// tiles by the same rule as for cars.
RoadAgentPathTables PedestrianTables() {
    RoadAgentPathTables t;
    t.straight = {
        {Direction::SW, {W({0.4f, 0.0f}, 45), W({0.4f, 1.0f}, 45)}},
        {Direction::NW, {W({1.0f, 0.4f}, 135), W({0.0f, 0.4f}, 135)}},
        {Direction::NE, {W({0.6f, 1.0f}, 225), W({0.6f, 0.0f}, 225)}},
        {Direction::SE, {W({0.0f, 0.6f}, 315), W({1.0f, 0.6f}, 315)}},
    };
    // SW goes 0.5 in, 0.2 across and 0.5 back, which puts its waypoints at 0, 0.5, 0.7 and 1.2
    // along the path.
    t.uTurn = {
        {Direction::SW, {W({0.6f, 1.0f}, 225), W({0.6f, 0.5f}, 135), W({0.4f, 0.5f}, 45), W({0.4f, 1.0f}, 45)}},
        {Direction::NW, {W({0.0f, 0.6f}, 315), W({0.5f, 0.6f}, 225), W({0.5f, 0.4f}, 135), W({0.0f, 0.4f}, 135)}},
        {Direction::NE, {W({0.4f, 0.0f}, 45), W({0.4f, 0.5f}, 315), W({0.6f, 0.5f}, 225), W({0.6f, 0.0f}, 225)}},
        {Direction::SE, {W({1.0f, 0.4f}, 135), W({0.5f, 0.4f}, 45), W({0.5f, 0.6f}, 315), W({1.0f, 0.6f}, 315)}},
    };
    t.innerTurn = {
        {Direction::SW, {W({0.0f, 0.6f}, 315), W({0.4f, 0.6f}, 45), W({0.4f, 1.0f}, 45)}},
        {Direction::NW, {W({0.4f, 0.0f}, 45), W({0.4f, 0.4f}, 135), W({0.0f, 0.4f}, 135)}},
        {Direction::NE, {W({1.0f, 0.4f}, 135), W({0.6f, 0.4f}, 225), W({0.6f, 0.0f}, 225)}},
        {Direction::SE, {W({0.6f, 1.0f}, 225), W({0.6f, 0.6f}, 315), W({1.0f, 0.6f}, 315)}},
    };
    t.outerTurn = {
        {Direction::SW, {W({1.0f, 0.4f}, 135), W({0.4f, 0.4f}, 45), W({0.4f, 1.0f}, 45)}},
        {Direction::NW, {W({0.6f, 1.0f}, 225), W({0.6f, 0.4f}, 135), W({0.0f, 0.4f}, 135)}},
        {Direction::NE, {W({0.0f, 0.6f}, 315), W({0.6f, 0.6f}, 225), W({0.6f, 0.0f}, 225)}},
        {Direction::SE, {W({0.4f, 0.0f}, 45), W({0.4f, 0.6f}, 315), W({1.0f, 0.6f}, 315)}},
    };
    return t;
}

}  // namespace

namespace {

// Fills in the distances that the hand-written lists leave at 0. A waypoint's DeltaDistance is the
// length of the segment ending there, while its Rotation belongs to the segment starting there.
// The sum restarts for each list, and the first waypoint keeps 0 for both distances.
RoadAgentPathTables MeasuredTables(RoadAgentPathTables tables) {
    for (Lists* lists : {&tables.straight, &tables.uTurn, &tables.innerTurn, &tables.outerTurn}) {
        for (auto& [exit, list] : *lists) {
            float total = 0.0f;
            for (std::size_t i = 1; i < list.size(); ++i) {
                list[i].DeltaDistance = list[i - 1].GridPoint.DistanceTo(list[i].GridPoint);
                total += list[i].DeltaDistance;
                list[i].TotalDistance = total;
            }
        }
    }
    return tables;
}

// Built on the first call and kept until the program ends. Paths hold pointers to the lists
// inside, so a table must not change once built.
const RoadAgentPathTables& CarTable() {
    static const RoadAgentPathTables tables = MeasuredTables(CarTables());
    return tables;
}
// Starts from the car lists, so an edit to CarTables moves boats as well.
const RoadAgentPathTables& BoatTable() {
    static const RoadAgentPathTables tables = MeasuredTables(CarTables());
    return tables;
}
const RoadAgentPathTables& PedestrianTable() {
    static const RoadAgentPathTables tables = MeasuredTables(PedestrianTables());
    return tables;
}

bool IsSingleDirection(Direction d) {
    return d == Direction::NE || d == Direction::SE || d == Direction::SW || d == Direction::NW;
}

}  // namespace

RoadAgentPath::RoadAgentPath(Direction entryDirection, Direction exitDirection, GridIndex tileIndex)
    : _entryDirection(entryDirection), _exitDirection(exitDirection), _tileIndex(tileIndex) {}

// Calls pure virtual getters, so it has to run from the concrete class's constructor; during the
// base constructor the overrides are not yet in place.
void RoadAgentPath::Initialize() {
    const WaypointLists* table;
    // Without an entry side there is nothing to turn from: None with exit SW takes the straight SW
    // list and starts on the NE edge.
    if (_entryDirection == Direction::None || EnumExtensions::IsOpposite(_entryDirection, _exitDirection)) {
        table = &StraightPathDirectionWaypoints();
    } else if (_exitDirection == _entryDirection) {
        table = &UTurnPathDirectionWaypoints();
    } else if (IsSingleDirection(_entryDirection) && _exitDirection == EnumExtensions::Next(_entryDirection)) {
        // The order of the sides must match the tables: the outer SW list starts on the SE edge,
        // so Next(SE) has to be SW; the inner one starts on NW, so Previous(NW) has to be SW too.
        table = &OuterTurnPathDirectionWaypoints();
    } else if (IsSingleDirection(_entryDirection) && _exitDirection == EnumExtensions::Previous(_entryDirection)) {
        table = &InnerTurnPathDirectionWaypoints();
    } else {
        Log::Warning(Fmt("Unknown path direction '{0}' - Will use straight path.",
                         EnumNames<Direction>::Name(_exitDirection)));
        table = &StraightPathDirectionWaypoints();
    }
    auto it = table->find(_exitDirection);
    if (it == table->end()) {
        // No list for this exit: a zero-length path would stall its agent
        // for good, so it runs straight through instead.
        const Direction fallback =
            IsSingleDirection(_entryDirection) ? EnumExtensions::Opposite(_entryDirection) : Direction::SW;
        Log::Warning(Fmt("No waypoints towards '{0}'; the straight path towards '{1}' is used.",
                         EnumNames<Direction>::Name(_exitDirection), EnumNames<Direction>::Name(fallback)));
        // The straight tables have a list for all four sides, so this lookup succeeds and the
        // iterator can be dereferenced below.
        it = StraightPathDirectionWaypoints().find(fallback);
    }
    _waypoints = &it->second;
    _totalDistance = _waypoints->empty() ? 0.0f : _waypoints->back().TotalDistance;
}

int RoadAgentPath::CalculateWaypointIndex(const std::vector<Waypoint>& waypoints, float distance) {
    const int count = static_cast<int>(waypoints.size());
    for (int i = 1; i < count; ++i) {
        if (distance < waypoints[static_cast<std::size_t>(i)].TotalDistance) return i - 1;
    }
    return count - 1;
}

// On the pedestrian U-turn to SW, 0.6 lies between (0.6, 0.5) and (0.4, 0.5): t is (0.6 - 0.5) /
// 0.2 = 0.5, which gives (0.5, 0.5).
GridPoint RoadAgentPath::LocalPosition(float distance) const {
    const auto& list = *_waypoints;
    const int count = static_cast<int>(list.size());
    const int i = CalculateWaypointIndex(list, distance);
    // At or past the end both indexes name the last waypoint, so the result is that point whatever
    // t is.
    const int j = std::min(i + 1, count - 1);
    const Waypoint& from = list[static_cast<std::size_t>(i)];
    const Waypoint& to = list[static_cast<std::size_t>(j)];
    // A zero-length segment (the last waypoint) stays on its point.
    const float t = to.DeltaDistance > 0.0f ? (distance - from.TotalDistance) / to.DeltaDistance : 0.0f;
    return GridPoint::Lerp(from.GridPoint, to.GridPoint, t);
}

// On the same U-turn the heading is 225 just before 0.5 and 135 from 0.5 on.
float RoadAgentPath::Rotation(float distance) const {
    return (*_waypoints)[static_cast<std::size_t>(CalculateWaypointIndex(*_waypoints, distance))].Rotation;
}

CarPath::CarPath(Direction entryDirection, Direction exitDirection, GridIndex tileIndex)
    : RoadAgentPath(entryDirection, exitDirection, tileIndex) {
    Initialize();
}
// Static, so the lists can be read without a path; the class's virtual getters forward to these.
const RoadAgentPath::WaypointLists& CarPath::StraightPathWaypoints() { return CarTable().straight; }
const RoadAgentPath::WaypointLists& CarPath::UTurnPathWaypoints() { return CarTable().uTurn; }
const RoadAgentPath::WaypointLists& CarPath::InnerTurnPathWaypoints() { return CarTable().innerTurn; }
const RoadAgentPath::WaypointLists& CarPath::OuterTurnPathWaypoints() { return CarTable().outerTurn; }

BoatPath::BoatPath(Direction entryDirection, Direction exitDirection, GridIndex tileIndex)
    : RoadAgentPath(entryDirection, exitDirection, tileIndex) {
    Initialize();
}
const RoadAgentPath::WaypointLists& BoatPath::StraightPathWaypoints() { return BoatTable().straight; }
const RoadAgentPath::WaypointLists& BoatPath::UTurnPathWaypoints() { return BoatTable().uTurn; }
const RoadAgentPath::WaypointLists& BoatPath::InnerTurnPathWaypoints() { return BoatTable().innerTurn; }
const RoadAgentPath::WaypointLists& BoatPath::OuterTurnPathWaypoints() { return BoatTable().outerTurn; }

PedestrianPath::PedestrianPath(Direction entryDirection, Direction exitDirection, GridIndex tileIndex)
    : RoadAgentPath(entryDirection, exitDirection, tileIndex) {
    Initialize();
}
const RoadAgentPath::WaypointLists& PedestrianPath::StraightPathWaypoints() { return PedestrianTable().straight; }
const RoadAgentPath::WaypointLists& PedestrianPath::UTurnPathWaypoints() { return PedestrianTable().uTurn; }
const RoadAgentPath::WaypointLists& PedestrianPath::InnerTurnPathWaypoints() { return PedestrianTable().innerTurn; }
const RoadAgentPath::WaypointLists& PedestrianPath::OuterTurnPathWaypoints() { return PedestrianTable().outerTurn; }

}  // namespace Korv
