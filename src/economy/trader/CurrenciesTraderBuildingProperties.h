#pragma once
// Balancing data of the currencies trader building (base key and type "currenciesTraderBuilding").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class CurrenciesTraderBuildingProperties : public GridTileProperties {
public:
    bool CanShowOnReadOnlyGrid() const override { return true; }
    CurrenciesTraderBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
