#pragma once
// Balancing data of the currencies trader (base key "currenciesTrader").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CurrenciesTraderProperties : public BaseProperties {
public:
    CurrenciesTraderProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
