/*
 * Reads the gift's cash and the doubling countries once, at construction, and shares ownership of
 * the gold test's properties.
 */
#include "economy/StartingCurrenciesProperties.h"

#include <utility>

namespace Korv {

// The fallbacks are a cash value of 0 and an empty country list.
StartingCurrenciesProperties::StartingCurrenciesProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::shared_ptr<Korv::StartingGoldAbTestProperties> startingGoldAbTestProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _cashValue(GetProperty<std::int64_t>(CashValueKey, 0)),
      _doubleWithVideoActiveInCountries(GetProperty<std::vector<std::string>>(DoubleWithVideoActiveInCountriesKey, {})),
      _startingGoldAbTestProperties(std::move(startingGoldAbTestProperties)) {}

}  // namespace Korv
