/*
 * Reads the balancing values of the offer once, while the object is built, and keeps them for the
 * getters. An absent key leaves a price at Currency::Invalid and a number at 0, so callers must
 * expect both.
 */
#include "economy/ProfitMultiplierProperties.h"

#include <utility>

namespace Korv {

ProfitMultiplierProperties::ProfitMultiplierProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _multipliedProfitPrice(GetProperty<Currency>(DoubleProfitPriceKey, Currency::Invalid, true)),
      _collectProfitPrice(GetProperty<Currency>(CollectProfitPriceKey, Currency::Invalid, true)),
      _closedWithoutSpendingThreshold(GetProperty<std::int32_t>(ClosedWithoutSpendingThresholdKey, 0, true)),
      _videosSeenThreshold(GetProperty<std::int32_t>(VideosSeenThresholdKey, 0, true)),
      _minimumCash(GetProperty<std::int64_t>(MinimumCashKey, 0, true)),
      _multiplier(GetProperty<std::int32_t>(MultiplierKey, 0, true)) {}

}  // namespace Korv
