/*
 * Reads a level's XP threshold and reward once, at construction, with defaults of 0 and an empty
 * reward.
 */
#include "economy/LevelProperties.h"

#include <utility>

namespace Korv {

LevelProperties::LevelProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _xpNeeded(GetProperty<std::int64_t>(XpNeededKey, 0)),
      _reward(GetProperty<CurrenciesPtr>(RewardKey, std::make_shared<Currencies>())) {
    // A null from the lookup becomes an empty reward, which callers can dereference.
    if (!_reward) _reward = std::make_shared<Currencies>();
}

}  // namespace Korv
