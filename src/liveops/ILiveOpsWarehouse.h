#pragma once
// What the live-ops sales need of the city's buildings, which sit above
// live-ops: whether the balancing data has a building, and putting a bought
// building into the warehouse. The building warehouse implements it.
#include <optional>
#include <string>

#include "buildings/types/BuildingType.h"
#include "buildings/types/WarehouseSource.h"

namespace Korv {

class ILiveOpsWarehouse {
public:
    virtual ~ILiveOpsWarehouse() = default;
    // The type of the building of this base key, or none without such a building.
    virtual std::optional<BuildingType> FindBuildingType(const std::string& baseKey) const = 0;
    // A new level-0 building, not built with cash; false without such a building.
    virtual bool SaveNewBuilding(const std::string& baseKey, WarehouseSource source) = 0;
};

}  // namespace Korv
