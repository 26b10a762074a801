#pragma once
// The player's persistent counters. Only what the island reports is here so
// far: buildings added and roads added and removed.
namespace Korv {

class Building;
class Road;

class GameStats {
public:
    GameStats() = default;
    GameStats(const GameStats&) = delete;
    GameStats& operator=(const GameStats&) = delete;

    void BuildingAdded(const Building& building);
    // A normal road counts once, a crossing twice.
    void RoadAdded(const Road& road);
    void RoadRemoved(const Road& road);

    int TotalNumberOfBuildingsBuilt() const { return _totalNumberOfBuildingsBuilt; }
    int NumberOfRoadsBuilt() const { return _numberOfRoadsBuilt; }

private:
    int _totalNumberOfBuildingsBuilt = 0;
    int _numberOfRoadsBuilt = 0;
};

}  // namespace Korv
