#include "economy/StartingCurrenciesProperties.h"

#include <utility>

namespace Korv {

StartingCurrenciesProperties::StartingCurrenciesProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::shared_ptr<Korv::StartingGoldAbTestProperties> startingGoldAbTestProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _startingGoldAbTestProperties(std::move(startingGoldAbTestProperties)) {}

}  // namespace Korv
