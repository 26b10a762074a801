/*
 * Fills the three fields of a reward entry from the balancing dictionary during construction; the
 * accessors then hand out references to those stored values.
 */
#include "backend/DeepLinkRewardProperties.h"

#include <utility>

namespace Korv {

DeepLinkRewardProperties::DeepLinkRewardProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _identifier(GetProperty<std::string>(IdentifierKey)),
      _reward(GetProperty<CurrenciesPtr>(RewardKey, nullptr, true)),
      _buildings(GetProperty<std::vector<std::string>>(BuildingsKey, {}, true)) {}

}  // namespace Korv
