/*
 * Walks the island's list of special buildings and puts each one on its cell of the grid. For each
 * entry the type is turned into a kind, the cell is checked for an occupant, and only a free cell
 * reaches the builder. An entry that fails is logged and skipped, so the rest are still placed.
 */
#include "buildings/SpecialBuildingManager.h"

#include "buildings/BuildingBuilder.h"
#include "content/properties/Properties.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "island/IsometricGrid.h"
#include "island/SpecialBuildingKinds.h"

namespace Korv {

void SpecialBuildingManager::PlaceBuildings(const std::vector<IslandSetupSpecialBuilding>& specialBuildings,
                                            IsometricGrid& isometricGrid, BuildingBuilder& builder,
                                            Properties& properties) {
    for (const auto& specialBuilding : specialBuildings) {
        PlaceBuilding(properties, isometricGrid, builder, specialBuilding);
    }
}

std::shared_ptr<const GridTileProperties> SpecialBuildingManager::GetSpecialBuildingProperties(
    Properties& properties, SpecialBuildingType type) {
    if (SpecialBuildingKindLookup lookup = SpecialBuildingKinds::Find(type)) return lookup(properties);
    Log::Error(Fmt("Invalid {0}: {1}", "SpecialBuildingType", static_cast<int>(type)));
    return nullptr;
}

void SpecialBuildingManager::PlaceBuilding(Properties& properties, IsometricGrid& isometricGrid,
                                           BuildingBuilder& builder,
                                           const IslandSetupSpecialBuilding& specialBuilding) {
    auto kind = GetSpecialBuildingProperties(properties, specialBuilding.Type());
    // GetSpecialBuildingProperties has already logged the bad type.
    if (!kind) return;
    const GridIndex index(specialBuilding.Index());
    if (IGridObject* occupant = isometricGrid.FindGridObject(index)) {
        // An occupant with the same base key is the building itself, so running the placement
        // again on the same grid adds nothing and logs nothing. A different key is a real
        // conflict, and the occupant stays.
        if (occupant->BaseKey() == kind->BaseKey()) return;
        Log::Error(Fmt("Tile with index {0} is already occupied by {1}", index.ToString(), occupant->BaseKey()));
        return;
    }
    if (!builder.CreateGridTile<GridTile>(kind, index)) {
        Log::Warning(Fmt("Could not build special building {0} at {1}",
                         EnumNames<SpecialBuildingType>::Name(specialBuilding.Type()), index.ToString()));
    }
}

}  // namespace Korv
