#pragma once
// The warehouse of stored and received buildings. So far only the call that
// puts a building in; its lists, slots and saving come with the warehouse.
#include <memory>

#include "buildings/WarehouseSource.h"

namespace Korv {

class BuildingProperties;

class BuildingWarehouseManager {
public:
    virtual ~BuildingWarehouseManager() = default;
    // A new building goes to the received list, any other to the stored one.
    virtual void SaveBuilding(const std::shared_ptr<const BuildingProperties>& buildingProperties, int level,
                              bool wasBuildWithCash, bool newBuilding, WarehouseSource source) = 0;
};

}  // namespace Korv
