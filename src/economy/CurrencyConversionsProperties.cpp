/*
 * Reads the unlock level and the switch from the balancing data and takes over the two catalogues
 * already built by the caller.
 */
#include "economy/CurrencyConversionsProperties.h"

#include <utility>

namespace Korv {

// Without entries in the data, conversions are enabled and unlock at level 15. The lists are
// stored in the order given.
CurrencyConversionsProperties::CurrencyConversionsProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>> currencyConversionProperties,
    std::vector<std::shared_ptr<Korv::CurrencyConversionProperties>> currencyConversionAlternativeProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _unlockLevel(GetProperty<int>(UnlockLevelKey, 15)),
      _enabled(GetProperty<bool>(EnabledKey, true)),
      _currencyConversionProperties(std::move(currencyConversionProperties)),
      _currencyConversionAlternativeProperties(std::move(currencyConversionAlternativeProperties)) {}

}  // namespace Korv
