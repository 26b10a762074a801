#include "chests/KeyDealsProperties.h"

#include <utility>

namespace Korv {

KeyDealsProperties::KeyDealsProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _refreshTimeSeconds(GetProperty<int>(RefreshTimeSecondsKey, 7200)),
      _maxLevelsHigherCashBuilding(GetProperty<int>(MaxLevelsHigherCashBuildingKey, 40)),
      _maxLevelsHigherGoldBuilding(GetProperty<int>(MaxLevelsHigherGoldBuildingKey, 20)),
      _amount(GetProperty<int>(AmountKey, 4)) {}

}  // namespace Korv
