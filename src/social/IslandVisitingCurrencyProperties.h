#pragma once
// Balancing data of the currency earned by visiting islands (base key "islandVisitingCurrency").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class IslandVisitingCurrencyProperties : public BaseProperties {
public:
    IslandVisitingCurrencyProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
