#pragma once
// Puts an island's fixed special buildings (the airship platform and the
// currencies trader's dock) onto its grid when the island is set up; a
// building loaded from the save at its cell is left as it is.
#include <memory>
#include <vector>

#include "island/types/IslandSetup.h"

namespace Korv {

class BuildingBuilder;
class GridTileProperties;
class IsometricGrid;
class Properties;

class SpecialBuildingManager {
public:
    static void PlaceBuildings(const std::vector<IslandSetupSpecialBuilding>& specialBuildings,
                               IsometricGrid& isometricGrid, BuildingBuilder& builder, Properties& properties);
    static void PlaceBuilding(Properties& properties, IsometricGrid& isometricGrid, BuildingBuilder& builder,
                              const IslandSetupSpecialBuilding& specialBuilding);
    // Null, logged, for a type without a building.
    static std::shared_ptr<const GridTileProperties> GetSpecialBuildingProperties(Properties& properties,
                                                                                  SpecialBuildingType type);
};

}  // namespace Korv
