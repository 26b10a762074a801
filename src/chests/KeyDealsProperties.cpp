/*
 * Reads the four key deal numbers from the balancing once, at construction, each falling back to
 * its default where the entry names none; the getters then return the stored values.
 */
#include "chests/KeyDealsProperties.h"

#include <utility>

namespace Korv {

KeyDealsProperties::KeyDealsProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _refreshTimeSeconds(GetProperty<int>(RefreshTimeSecondsKey, DefaultRefreshTimeSeconds)),
      _maxLevelsHigherCashBuilding(GetProperty<int>(MaxLevelsHigherCashBuildingKey, DefaultMaxLevelsHigherCashBuilding)),
      _maxLevelsHigherGoldBuilding(GetProperty<int>(MaxLevelsHigherGoldBuildingKey, DefaultMaxLevelsHigherGoldBuilding)),
      _amount(GetProperty<int>(AmountKey, DefaultAmount)) {}

}  // namespace Korv
