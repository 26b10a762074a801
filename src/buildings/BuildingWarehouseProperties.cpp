/*
 * Reads the slot prices once, at construction, with an empty list as the default value.
 */
#include "buildings/BuildingWarehouseProperties.h"

#include <utility>

namespace Korv {

BuildingWarehouseProperties::BuildingWarehouseProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)), _prices(GetProperty<std::vector<int>>(PricesKey, {}, true)) {}

}  // namespace Korv
