#pragma once
// Balancing data of the building warehouse (base key "buildingWarehouse").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class BuildingWarehouseProperties : public BaseProperties {
public:
    BuildingWarehouseProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
