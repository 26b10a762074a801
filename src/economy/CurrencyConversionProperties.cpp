#include "economy/CurrencyConversionProperties.h"

#include <utility>

namespace Korv {

CurrencyConversionProperties::CurrencyConversionProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
