#pragma once
// Balancing data of one currency conversion (types "currencyConversion" and "currencyConversionAlternative").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CurrencyConversionProperties : public BaseProperties {
public:
    CurrencyConversionProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
