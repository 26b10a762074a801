/*
 * Copies the visiting currency's balancing values into members at construction; the header's
 * accessors then return those members without going back to the dictionary.
 */
#include "social/IslandVisitingCurrencyProperties.h"

#include <utility>

namespace Korv {

// The base must be built before GetProperty can be used. baseKey is moved into it, so no field
// initialiser may read that parameter.
IslandVisitingCurrencyProperties::IslandVisitingCurrencyProperties(const PropertiesDictionary& propsDict,
                                                                   std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _currency(GetProperty<std::string>(CurrencyKey, std::string("SilverKey"))),
      _amountRange(GetProperty<std::vector<int>>(AmountRangeKey, {})),
      _collectDurationSeconds(GetProperty<int>(CollectDurationSecondsKey, 3600)),
      _dailyAmountPerFriend(GetProperty<int>(DailyAmountPerFriendKey, 0)),
      _dailyAmountTotal(GetProperty<int>(DailyAmountTotalKey, 0)) {}

}  // namespace Korv
