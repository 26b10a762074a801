#include "economy/GameStats.h"

#include "island/Road.h"

namespace Korv {

void GameStats::BuildingAdded(const Building& building) {
    (void)building;
    ++_totalNumberOfBuildingsBuilt;
}

void GameStats::RoadAdded(const Road& road) { _numberOfRoadsBuilt += road.IsNormalRoad() ? 1 : 2; }

void GameStats::RoadRemoved(const Road& road) { _numberOfRoadsBuilt -= road.IsNormalRoad() ? 1 : 2; }

}  // namespace Korv
