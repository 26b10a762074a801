#include "buildings/BuildingWarehouseProperties.h"

#include <utility>

namespace Korv {

BuildingWarehouseProperties::BuildingWarehouseProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
