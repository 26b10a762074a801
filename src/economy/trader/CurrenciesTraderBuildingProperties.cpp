/*
 * Passes the balancing dictionary and base key straight to the base class, as the type holds no
 * values of its own.
 */
#include "economy/trader/CurrenciesTraderBuildingProperties.h"

#include <utility>

namespace Korv {

CurrenciesTraderBuildingProperties::CurrenciesTraderBuildingProperties(const PropertiesDictionary& propsDict,
                                                                       std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
