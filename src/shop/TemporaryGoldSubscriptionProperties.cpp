/*
 * Reads the two gold amounts from the properties dictionary once, at construction, falling back to
 * 150 at the start and 15 per day.
 */
#include "shop/TemporaryGoldSubscriptionProperties.h"

#include <utility>

namespace Korv {

TemporaryGoldSubscriptionProperties::TemporaryGoldSubscriptionProperties(const PropertiesDictionary& propsDict,
                                                                         std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _goldAtStartOfSubscription(GetProperty<int>(GoldAtStartOfSubscriptionKey, 150)),
      _goldPerDay(GetProperty<int>(GoldPerDayKey, 15)) {}

}  // namespace Korv
