/*
 * Builds the building week's data: the base reads the shared fields, then the reward key is read,
 * empty when the section names none.
 */
#include "liveops/WeeklyChallengesEventWeekBuildingProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengesEventWeekBuildingProperties::WeeklyChallengesEventWeekBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties)
    : WeeklyChallengesEventWeekBaseProperties(propsDict, std::move(baseKey), properties),
      _reward(GetProperty<std::string>(RewardKey, std::string())) {}

}  // namespace Korv
