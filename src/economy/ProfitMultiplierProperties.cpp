#include "economy/ProfitMultiplierProperties.h"

#include <utility>

namespace Korv {

ProfitMultiplierProperties::ProfitMultiplierProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
