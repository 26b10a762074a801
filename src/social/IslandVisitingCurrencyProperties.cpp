#include "social/IslandVisitingCurrencyProperties.h"

#include <utility>

namespace Korv {

IslandVisitingCurrencyProperties::IslandVisitingCurrencyProperties(const PropertiesDictionary& propsDict,
                                                                   std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
