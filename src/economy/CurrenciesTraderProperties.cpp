#include "economy/CurrenciesTraderProperties.h"

#include <utility>

namespace Korv {

CurrenciesTraderProperties::CurrenciesTraderProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
